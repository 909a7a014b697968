#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The PID terms, output limits, cycle times and valve settings of the Q420 and Q630.
class ControlPage : public Page {
public:
    explicit ControlPage(Workspace& workspace);
};

}  // namespace quillon
