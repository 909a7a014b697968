#include "controller/basic/pages.h"

#include "controller/basic/alarms_page.h"
#include "controller/basic/control_page.h"
#include "controller/basic/diagram_page.h"
#include "controller/basic/hardware_page.h"
#include "controller/basic/inputs_page.h"
#include "controller/basic/operator_page.h"
#include "controller/basic/setpoint_page.h"
#include "controller/basic/templates_page.h"
#include "controller/basic/tuning_page.h"

namespace quillon {

std::span<const PageEntry> Controller_basic_pages() {
    static constexpr PageEntry pages[] = {
        {"Form49", Make_page<TemplatesPage>},
        {"Form50", Make_page<ControllerInputsPage>},
        {"Form51", Make_page<ControllerAlarmsPage>},
        {"Form52", Make_page<ControllerSetpointPage>},
        {"Form53", Make_page<ControllerControlPage>},
        {"Form54", Make_page<ControllerOperatorPage>},
        {"Form56", Make_page<TuningPage>},
        {"Form57", Make_page<ControllerHardwarePage>},
        {"Form64", Make_page<DiagramPage>},
    };
    return pages;
}

}  // namespace quillon
