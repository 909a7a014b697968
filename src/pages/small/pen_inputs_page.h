#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The inputs of the TO420, one at a time.
class PenInputsPage : public Page {
public:
    explicit PenInputsPage(Workspace& workspace);

private:
    int selected_input_ = 1;
};

}  // namespace quillon
