#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The local, fixed and remote setpoints of the Q420 and Q630.
class SetpointsPage : public Page {
public:
    explicit SetpointsPage(Workspace& workspace);
};

}  // namespace quillon
