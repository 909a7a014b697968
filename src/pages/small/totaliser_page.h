#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The totaliser of the Q470 and Q480.
class SmallTotaliserPage : public Page {
public:
    explicit SmallTotaliserPage(Workspace& workspace);
};

}  // namespace quillon
