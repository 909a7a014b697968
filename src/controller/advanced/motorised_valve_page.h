#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The travel time, deadband, ratio and bias of a control output that drives a valve.
class MotorisedValvePage : public Page {
public:
    explicit MotorisedValvePage(Workspace& workspace);
};

}  // namespace quillon
