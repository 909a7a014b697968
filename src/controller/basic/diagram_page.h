#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The block diagram of the chosen template.
class DiagramPage : public Page {
public:
    explicit DiagramPage(Workspace& workspace);

private:
    bool opening_ = true;
};

}  // namespace quillon
