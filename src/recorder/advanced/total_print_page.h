#pragma once

#include "recorder/advanced/advanced_page.h"

namespace quillon {

/// How the totaliser that the totaliser page shows is printed, and how all of them are.
class TotalPrintPage : public RecorderAdvancedPage {
public:
    explicit TotalPrintPage(Workspace& workspace);
};

}  // namespace quillon
