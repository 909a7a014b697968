#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The signals that feed the function blocks of a customised template.
class CustomSourcesPage : public Page {
public:
    explicit CustomSourcesPage(Workspace& workspace);
};

}  // namespace quillon
