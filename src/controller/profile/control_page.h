#pragma once

#include "core/ui/page.h"

namespace quillon {

/// What applies to the whole profile: its units, recovery, driving signals and front-panel keys.
class ProfileControlPage : public Page {
public:
    explicit ProfileControlPage(Workspace& workspace);
};

}  // namespace quillon
