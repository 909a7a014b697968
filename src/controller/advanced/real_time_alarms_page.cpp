#include "controller/advanced/real_time_alarms_page.h"

#include "core/ui/weekly_alarm.h"
#include "store/controller_store.h"
#include "store/workspace.h"

namespace quillon {

ControllerRealTimeAlarmsPage::ControllerRealTimeAlarmsPage(Workspace& workspace)
    : Page(workspace, "Form61", "Real Time Alarms") {
    auto& s = workspace.controller_store();
    Only_commits_mark_change();

    const auto frame = [&s](int n, const WeeklyAlarmBoxes& boxes) {
        ControllerStore::RealTimeAlarm& alarm = s.real_time_alarm[n];
        return Weekly_alarm_editor(n,
                                   {alarm.day_enable, alarm.on_hours, alarm.on_minutes,
                                    alarm.duration_hours, alarm.duration_minutes},
                                   boxes, TimeFormatNote::beside_each_time,
                                   AlarmTimesPlace::below_days);
    };

    Lay_out(Rows{
        Columns{frame(1, {.sunday = 1, .saturday = 7, .on_time = 1, .duration = 2}),
                frame(2, {.sunday = 14, .saturday = 8, .on_time = 3, .duration = 4})},
        Group{"", Ok_button()},
    });
}

}  // namespace quillon
