#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The set points with their limits and selecting signals, and the ratios and biases.
class ControllerSetpointPage : public Page {
public:
    explicit ControllerSetpointPage(Workspace& workspace);
};

}  // namespace quillon
