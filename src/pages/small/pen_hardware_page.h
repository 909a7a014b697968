#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The TO420's variant, outputs, digital inputs, chart speeds and passwords.
class PenHardwarePage : public Page {
public:
    explicit PenHardwarePage(Workspace& workspace);
};

}  // namespace quillon
