#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The control template, its output type and its actions, which the other pages follow.
class TemplatesPage : public Page {
public:
    explicit TemplatesPage(Workspace& workspace);

private:
    bool template_just_picked_ = false;
    bool action_lists_refilled_ = false;
};

}  // namespace quillon
