#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The speeds, paper and printing of a recorder's chart.
class ChartControlPage : public Page {
public:
    explicit ChartControlPage(Workspace& workspace);
};

}  // namespace quillon
