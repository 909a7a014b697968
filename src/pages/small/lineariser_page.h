#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The twenty breakpoints of the Y470, Y480 and Q480, and their curve.
class SmallLineariserPage : public Page {
public:
    explicit SmallLineariserPage(Workspace& workspace);
};

}  // namespace quillon
