#pragma once

#include "core/ui/page.h"

namespace quillon {

/// What a Q420 or Q630 does after a power failure, and what its operator may do.
class ControllerSetupPage : public Page {
public:
    explicit ControllerSetupPage(Workspace& workspace);

private:
    /// The start-up output says "last" from such a choice until the user next turns to the page.
    bool chose_last_output_ = false;
    /// Whether the start-up output is enabled by the start-up mode alone, "Last" or not: so from
    /// a turn to the page or a pick of a setting or mode, until its box or tick is next used.
    bool output_follows_mode_ = true;
};

}  // namespace quillon
