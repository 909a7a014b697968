#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The instrument's own serial settings, and the ranges that it retransmits.
class SmallCommsPage : public Page {
public:
    explicit SmallCommsPage(Workspace& workspace);
};

}  // namespace quillon
