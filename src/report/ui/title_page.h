#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The title and the free comments that travel with a configuration.
class TitlePage : public Page {
public:
    explicit TitlePage(Workspace& workspace);
};

}  // namespace quillon
