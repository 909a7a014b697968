#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The eight alarms, four at a time, and the signals that disable and acknowledge them all.
class ControllerAlarmsPage : public Page {
public:
    explicit ControllerAlarmsPage(Workspace& workspace);

private:
    int alarm_group_ = 0;
};

}  // namespace quillon
