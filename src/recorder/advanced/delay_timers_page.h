#pragma once

#include "recorder/advanced/advanced_page.h"

namespace quillon {

/// The BZ630's four delay timers.
class RecorderDelayTimersPage : public RecorderAdvancedPage {
public:
    explicit RecorderDelayTimersPage(Workspace& workspace);
};

}  // namespace quillon
