#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The ramp, soak, ramp and soak of the Q420 and Q630.
class SmallProfilePage : public Page {
public:
    explicit SmallProfilePage(Workspace& workspace);
};

}  // namespace quillon
