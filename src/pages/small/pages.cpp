#include "pages/small/pages.h"

#include "pages/small/alarms_page.h"
#include "pages/small/comms_page.h"
#include "pages/small/control_page.h"
#include "pages/small/controller_setup_page.h"
#include "pages/small/hardware_page.h"
#include "pages/small/indicator_setup_page.h"
#include "pages/small/input_page.h"
#include "pages/small/lineariser_page.h"
#include "pages/small/pen_hardware_page.h"
#include "pages/small/pen_inputs_page.h"
#include "pages/small/pen_ranges_page.h"
#include "pages/small/profile_page.h"
#include "pages/small/setpoints_page.h"
#include "pages/small/totaliser_page.h"

namespace quillon {

std::span<const PageEntry> Small_pages() {
    static constexpr PageEntry pages[] = {
        {"Form1", Make_page<ControlPage>},         {"Form4", Make_page<HardwarePage>},
        {"Form5", Make_page<SmallAlarmsPage>},     {"Form6", Make_page<SmallInputPage>},
        {"Form7", Make_page<SmallSetpointsPage>},  {"Form8", Make_page<SmallCommsPage>},
        {"Form9", Make_page<ControllerSetupPage>}, {"Form19", Make_page<SmallProfilePage>},
        {"Form20", Make_page<IndicatorSetupPage>}, {"Form21", Make_page<SmallTotaliserPage>},
        {"Form22", Make_page<SmallAlarmsPage>},    {"Form47", Make_page<SmallLineariserPage>},
        {"Form86", Make_page<PenHardwarePage>},    {"Form87", Make_page<SmallAlarmsPage>},
        {"Form88", Make_page<PenRangesPage>},      {"Form89", Make_page<PenInputsPage>},
    };
    return pages;
}

}  // namespace quillon
