#include "recorder/channels/pages.h"

#include "recorder/channels/calendar_alarms_page.h"
#include "recorder/channels/chart_control_page.h"
#include "recorder/channels/chart_scaling_page.h"
#include "recorder/channels/copy_inputs_page.h"
#include "recorder/channels/inputs_page.h"
#include "recorder/channels/operator_pages.h"
#include "recorder/channels/process_alarms_page.h"
#include "recorder/channels/trace_pages.h"
#include "recorder/channels/weekly_alarms_page.h"

namespace quillon {

std::span<const PageEntry> Recorder_channel_pages() {
    static constexpr PageEntry pages[] = {
        {"Form25", Make_page<RecorderInputsPage>},
        {"Form26", Make_page<CopyInputsPage>},
        {"Form27", Make_page<RecorderAlarmsPage>},
        {"Form28", Make_page<RecorderWeeklyAlarmsPage>},
        {"Form29", Make_page<ChartControlPage>},
        {"Form30", Make_page<ChartRecordPage>},
        {"Form32", Make_page<RecorderOperatorPage>},
        {"Form74", Make_page<CalendarAlarmsPage>},
        {"Form77", Make_page<PenFunctionPage>},
        {"Form81", Make_page<ChartScalingPage>},
        {"Form82", Make_page<SecurityAccessPage>},
        {"Form83", Make_page<OperatingLevelPage>},
        {"Form84", Make_page<RecorderLanguagePage>},
    };
    return pages;
}

}  // namespace quillon
