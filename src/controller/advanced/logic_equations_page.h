#pragma once

#include "core/ui/page.h"

namespace quillon {

/// Six logic equations of up to eight operands, each of which may be inverted.
class LogicEquationsPage : public Page {
public:
    explicit LogicEquationsPage(Workspace& workspace);

private:
    int equation_ = 1;
};

}  // namespace quillon
