#pragma once

#include "core/ui/page.h"

namespace quillon {

/// Five programs at a time: the segments that each runs, its hysteresis, repeats and source.
class ProfileProgramsPage : public Page {
public:
    explicit ProfileProgramsPage(Workspace& workspace);

private:
    int first_program_ = 1;
};

}  // namespace quillon
