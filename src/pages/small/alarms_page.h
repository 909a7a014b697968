#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The two, three or four alarms of any small instrument.
class SmallAlarmsPage : public Page {
public:
    explicit SmallAlarmsPage(Workspace& workspace);
};

}  // namespace quillon
