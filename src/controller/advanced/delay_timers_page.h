#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The two delay timers: what starts each, how long it waits, and how long its output lasts.
class ControllerDelayTimersPage : public Page {
public:
    explicit ControllerDelayTimersPage(Workspace& workspace);
};

}  // namespace quillon
