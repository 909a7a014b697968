#pragma once

#include "recorder/advanced/advanced_page.h"

namespace quillon {

/// Logging to the memory card.
class DataloggingPage : public RecorderAdvancedPage {
public:
    explicit DataloggingPage(Workspace& workspace);

private:
    /// The logged channel whose source is shown. Its high limit is the channel count.
    NumParam channel_;
};

}  // namespace quillon
