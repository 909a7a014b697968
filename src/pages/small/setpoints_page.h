#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The local, fixed and remote setpoints of the Q420 and Q630.
class SmallSetpointsPage : public Page {
public:
    explicit SmallSetpointsPage(Workspace& workspace);
};

}  // namespace quillon
