#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The TW420A's two real time alarms, which come on and go off by date.
class CalendarAlarmsPage : public Page {
public:
    explicit CalendarAlarmsPage(Workspace& workspace);
};

}  // namespace quillon
