#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The instrument's own serial settings, and the ranges that it retransmits.
class CommsPage : public Page {
public:
    explicit CommsPage(Workspace& workspace);
};

}  // namespace quillon
