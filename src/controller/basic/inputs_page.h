#pragma once

#include "core/params.h"
#include "core/ui/page.h"

namespace quillon {

/// The three analog inputs, one at a time.
class ControllerInputsPage : public Page {
public:
    explicit ControllerInputsPage(Workspace& workspace);

private:
    int current_input_ = 1;
    NumParam no_places_;  ///< Its limits hold it at 0, whatever is typed.
};

}  // namespace quillon
