#pragma once

#include "core/ui/choices.h"
#include "core/ui/entries.h"
#include "core/ui/layout.h"

namespace quillon {

/// One delay timer: its source, and below that its two times, which are whole numbers.
Group Delay_timer_rows(const List& source, Number delay, Number duration, const Caption& unit = "");

}  // namespace quillon
