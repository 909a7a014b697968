#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The four real time alarms of the BX630 and BZ630.
class RecorderWeeklyAlarmsPage : public Page {
public:
    explicit RecorderWeeklyAlarmsPage(Workspace& workspace);
};

}  // namespace quillon
