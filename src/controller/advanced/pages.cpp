#include "controller/advanced/pages.h"

#include "controller/advanced/custom_sources_page.h"
#include "controller/advanced/delay_timers_page.h"
#include "controller/advanced/lineariser_page.h"
#include "controller/advanced/real_time_alarms_page.h"
#include "controller/advanced/serial_page.h"

namespace quillon {

std::span<const PageEntry> Controller_advanced_pages() {
    static constexpr PageEntry pages[] = {
        {"Form55", Make_page<ControllerSerialPage>},
        {"Form58", Make_page<ControllerLineariserPage>},
        {"Form59", Make_page<CustomSourcesPage>},
        {"Form60", Make_page<ControllerDelayTimersPage>},
        {"Form61", Make_page<ControllerRealTimeAlarmsPage>},
    };
    return pages;
}

}  // namespace quillon
