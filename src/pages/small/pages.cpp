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
        {"Form5", Make_page<AlarmsPage>},          {"Form6", Make_page<InputPage>},
        {"Form7", Make_page<SetpointsPage>},       {"Form8", Make_page<CommsPage>},
        {"Form9", Make_page<ControllerSetupPage>}, {"Form19", Make_page<ProfilePage>},
        {"Form20", Make_page<IndicatorSetupPage>}, {"Form21", Make_page<TotaliserPage>},
        {"Form22", Make_page<AlarmsPage>},         {"Form47", Make_page<LineariserPage>},
        {"Form86", Make_page<PenHardwarePage>},    {"Form87", Make_page<AlarmsPage>},
        {"Form88", Make_page<PenRangesPage>},      {"Form89", Make_page<PenInputsPage>},
    };
    return pages;
}

}  // namespace quillon
