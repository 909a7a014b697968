#include "controller/advanced/pages.h"

#include "controller/advanced/custom_sources_page.h"
#include "controller/advanced/delay_timers_page.h"
#include "controller/advanced/lineariser_page.h"
#include "controller/advanced/logic_equations_page.h"
#include "controller/advanced/maths_blocks_page.h"
#include "controller/advanced/motorised_valve_page.h"
#include "controller/advanced/output_assignment_page.h"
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
        {"Form62", Make_page<LogicEquationsPage>},
        {"Form63", Make_page<MathsBlocksPage>},
        {"Form65", Make_page<OutputAssignmentPage>},
        {"Form66", Make_page<MotorisedValvePage>},
    };
    return pages;
}

}  // namespace quillon
