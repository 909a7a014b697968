#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The two, three or four alarms of any small instrument.
class AlarmsPage : public Page {
public:
    explicit AlarmsPage(Workspace& workspace);
};

}  // namespace quillon
