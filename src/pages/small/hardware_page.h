#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The option board, the hardware assignment and what each output does.
class HardwarePage : public Page {
public:
    explicit HardwarePage(Workspace& workspace);

private:
    bool board_was_chosen_ = false;
};

}  // namespace quillon
