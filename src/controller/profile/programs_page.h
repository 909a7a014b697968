#pragma once

#include <array>

#include "core/ui/page.h"

namespace quillon {

/// Five programs at a time: the segments that each runs, its hysteresis, repeats and source.
class ProfileProgramsPage : public Page {
public:
    explicit ProfileProgramsPage(Workspace& workspace);

private:
    int first_program_ = 1;
    /// Rows, counted from 1, whose end has been tied to their start since the rows were shown.
    std::array<bool, 6> end_tied_{};
};

}  // namespace quillon
