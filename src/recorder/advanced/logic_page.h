#pragma once

#include "recorder/advanced/advanced_page.h"

namespace quillon {

/// The ten logic equations.
class RecorderLogicPage : public RecorderAdvancedPage {
public:
    explicit RecorderLogicPage(Workspace& workspace);

private:
    void Lay_out_bz630();
    void Lay_out_tw420();

    int equation_ = 1;
};

}  // namespace quillon
