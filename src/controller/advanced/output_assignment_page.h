#pragma once

#include "core/ui/page.h"

namespace quillon {

/// What drives the four relays and the two outputs, each of which is analog or digital.
class OutputAssignmentPage : public Page {
public:
    explicit OutputAssignmentPage(Workspace& workspace);
};

}  // namespace quillon
