#pragma once

#include "core/ui/page.h"

namespace quillon {

/// Five segments at a time, with the levels between them: of one program, or of the whole profile.
class ProfileSegmentsPage : public Page {
public:
    explicit ProfileSegmentsPage(Workspace& workspace);
};

}  // namespace quillon
