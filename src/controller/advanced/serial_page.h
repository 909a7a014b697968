#pragma once

#include "core/ui/page.h"

namespace quillon {

/// How the instrument itself talks on its serial line, and what its float registers hold.
class ControllerSerialPage : public Page {
public:
    explicit ControllerSerialPage(Workspace& workspace);
};

}  // namespace quillon
