#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The two alarms that come on at a time of day, on chosen days of the week.
class ControllerRealTimeAlarmsPage : public Page {
public:
    explicit ControllerRealTimeAlarmsPage(Workspace& workspace);
};

}  // namespace quillon
