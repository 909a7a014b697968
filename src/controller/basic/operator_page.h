#pragma once

#include <vector>

#include "core/ui/page.h"

namespace quillon {

/// The pass codes, and what the operator may see and do at the front panel.
class ControllerOperatorPage : public Page {
public:
    explicit ControllerOperatorPage(Workspace& workspace);

private:
    std::vector<int> loc_rem_key_map_;
};

}  // namespace quillon
