#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The two custom linearisers, their sources and their curves.
class ControllerLineariserPage : public Page {
public:
    explicit ControllerLineariserPage(Workspace& workspace);
};

}  // namespace quillon
