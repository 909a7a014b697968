#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The ramp, soak, ramp and soak of the Q420 and Q630.
class ProfilePage : public Page {
public:
    explicit ProfilePage(Workspace& workspace);
};

}  // namespace quillon
