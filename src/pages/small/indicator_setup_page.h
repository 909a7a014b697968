#pragma once

#include "core/ui/page.h"

namespace quillon {

/// What an indicator's operator may see and do, and its passwords.
class IndicatorSetupPage : public Page {
public:
    explicit IndicatorSetupPage(Workspace& workspace);
};

}  // namespace quillon
