#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The analog inputs of a recorder, one channel at a time.
class RecorderInputsPage : public Page {
public:
    explicit RecorderInputsPage(Workspace& workspace);

private:
    int current_input_ = 1;
    int engineering_places_shown_ = 0;
    /// The view in which the user last chose the engineering places, by button or typing.
    int engineering_places_chosen_at_ = -1;
};

}  // namespace quillon
