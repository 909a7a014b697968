#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The ranges of the TO420's pens and of its retransmission.
class PenRangesPage : public Page {
public:
    explicit PenRangesPage(Workspace& workspace);
};

}  // namespace quillon
