#pragma once

#include <optional>
#include <vector>

#include "core/ui/page.h"

namespace quillon {

/// The pass codes, and what the operator may see and do at the front panel.
class ControllerOperatorPage : public Page {
public:
    explicit ControllerOperatorPage(Workspace& workspace);

private:
    /// The display choices as the page last showed them to the user.
    struct DisplayChoices {
        int ratio;
        int bias;
    };

    std::vector<int> loc_rem_key_map_;
    std::optional<DisplayChoices> choices_seen_;
    bool loading_ = false;
};

}  // namespace quillon
