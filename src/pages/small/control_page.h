#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The PID terms, output limits, cycle times and valve settings of the Q420 and Q630.
class ControlPage : public Page {
public:
    explicit ControlPage(Workspace& workspace);

    /// An "On/off" tick belongs to the page: a turn to the page gives it the state it had when its
    /// output was last taken away, however the cycle time stands.
    struct OnOffTick {
        bool ticked = false;
        bool kept_while_unfitted = false;
        bool box_open = true;
        /// Clearing the tick shows the cycle time as a number, also at the low limit, until the
        /// page is turned to again or the box is used.
        bool shows_number = false;
        int replaced_cycle = 0;
    };

private:
    OnOffTick heat_tick_;
    OnOffTick cool_tick_;
};

}  // namespace quillon
