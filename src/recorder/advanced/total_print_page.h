#pragma once

#include "recorder/advanced/advanced_page.h"

namespace quillon {

/// How the totaliser that the totaliser page shows is printed, and how all of them are.
class TotalPrintPage : public RecorderAdvancedPage {
public:
    explicit TotalPrintPage(Workspace& workspace);

private:
    /// The totaliser page's choice when this page was last activated: another choice there
    /// reaches this page only when the user turns to it again.
    int totaliser_ = 0;
};

}  // namespace quillon
