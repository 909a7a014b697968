#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The totaliser of the Q470 and Q480.
class TotaliserPage : public Page {
public:
    explicit TotaliserPage(Workspace& workspace);
};

}  // namespace quillon
