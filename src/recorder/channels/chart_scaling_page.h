#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The scales that a TW420 prints on its chart, one at a time.
class ChartScalingPage : public Page {
public:
    explicit ChartScalingPage(Workspace& workspace);

private:
    int current_scale_ = 1;
};

}  // namespace quillon
