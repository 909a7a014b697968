#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The channels, option modules and memory card that a TW630 or TW420 is fitted with.
class RecorderHardwarePage : public Page {
public:
    explicit RecorderHardwarePage(Workspace& workspace);
};

}  // namespace quillon
