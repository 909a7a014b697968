#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The pass codes, and what the operator may see and do at the front panel.
class ControllerOperatorPage : public Page {
public:
    explicit ControllerOperatorPage(Workspace& workspace);
};

}  // namespace quillon
