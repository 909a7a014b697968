#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The speeds, paper and printing of a recorder's chart.
class ChartControlPage : public Page {
public:
    explicit ChartControlPage(Workspace& workspace);

private:
    /// Whether the boxes that a fanfold chart has no use for stand. Choosing a chart type and
    /// loading a configuration set it; the page comes up with them.
    bool offers_roll_settings_ = true;
};

}  // namespace quillon
