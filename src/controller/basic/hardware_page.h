#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The variant and the option board, and the product code that they make.
class ControllerHardwarePage : public Page {
public:
    explicit ControllerHardwarePage(Workspace& workspace);
};

}  // namespace quillon
