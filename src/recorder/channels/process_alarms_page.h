#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The process alarms of a recorder, one at a time, and how they are acknowledged.
class RecorderAlarmsPage : public Page {
public:
    explicit RecorderAlarmsPage(Workspace& workspace);

private:
    int current_alarm_ = 1;
    bool trip_left_in_sight_ = false;
};

}  // namespace quillon
