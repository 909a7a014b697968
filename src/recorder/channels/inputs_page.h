#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The analog inputs of a recorder, one channel at a time.
class RecorderInputsPage : public Page {
public:
    explicit RecorderInputsPage(Workspace& workspace);

private:
    int current_input_ = 1;
};

}  // namespace quillon
