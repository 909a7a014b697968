#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The process input of the controllers and indicators.
class SmallInputPage : public Page {
public:
    explicit SmallInputPage(Workspace& workspace);

private:
    int electrical_places_shown_ = 0;
    bool electrical_range_editable_ = false;
};

}  // namespace quillon
