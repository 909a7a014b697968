#include "core/ui/delay_timer.h"

namespace quillon {

Group Delay_timer_rows(const List& source, Number delay, Number duration, const Caption& unit) {
    return Group{"", source, delay.Unit(unit), duration.Unit(unit)};
}

}  // namespace quillon
