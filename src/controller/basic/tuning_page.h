#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The control terms of the master and the slave loop.
class TuningPage : public Page {
public:
    explicit TuningPage(Workspace& workspace);
};

}  // namespace quillon
