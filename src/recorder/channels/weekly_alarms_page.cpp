#include "recorder/channels/weekly_alarms_page.h"

#include "core/ui/kit.h"
#include "core/ui/weekly_alarm.h"
#include "store/recorder_store.h"
#include "store/workspace.h"

namespace quillon {

RecorderWeeklyAlarmsPage::RecorderWeeklyAlarmsPage(Workspace& workspace)
    : Page(workspace, "Form28", "Real Time Alarms") {
    const auto frame = [&](int number, const WeeklyAlarmBoxes& boxes, const char* tag_box) {
        WeeklyAlarm& alarm = workspace.recorder_store().bx630_rti[number];
        Group editor =
            Weekly_alarm_editor(number,
                                {alarm.day_enable, alarm.on_time_hours, alarm.on_time_mins,
                                 alarm.duration_hours, alarm.duration_mins},
                                boxes, TimeFormatNote::under_duration, AlarmTimesPlace::beside_days,
                                LeavingADay::marks_change);
        editor.Add(
            Text(tag_box, alarm.tag).Label(QString("Alarm %1 tag").arg(number)).Max_length(20));
        return editor;
    };

    Name_ok_button("Command3D1", Verbatim("Ok"));
    Lay_out(Rows{
        Columns{frame(1, {.sunday = 1, .saturday = 7, .on_time = 1, .duration = 2}, "Text3"),
                frame(2, {.sunday = 8, .saturday = 14, .on_time = 6, .duration = 5}, "Text4")},
        Columns{frame(3, {.sunday = 15, .saturday = 21, .on_time = 7, .duration = 8}, "Text9"),
                frame(4, {.sunday = 28, .saturday = 22, .on_time = 12, .duration = 11}, "Text10")},
    });
}

}  // namespace quillon
