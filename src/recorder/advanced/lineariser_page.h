#pragma once

#include "recorder/advanced/advanced_page.h"

namespace quillon {

/// The BZ630's two custom linearisers, or the TW420A's one.
class RecorderLineariserPage : public RecorderAdvancedPage {
public:
    explicit RecorderLineariserPage(Workspace& workspace);
};

}  // namespace quillon
