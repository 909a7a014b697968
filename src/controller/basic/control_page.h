#pragma once

#include "core/ui/page.h"

namespace quillon {

/// What the output does on a failure, its limits, and the signals that select manual and auto.
class ControllerControlPage : public Page {
public:
    explicit ControllerControlPage(Workspace& workspace);
};

}  // namespace quillon
