#include "core/ui/weekly_alarm.h"

#include "core/ui/choices.h"
#include "core/ui/entries.h"

namespace quillon {
namespace {

constexpr const char* day_names[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};

constexpr const char* time_format = "hh:mm";

Time Time_box(int box, NumParam& hours, NumParam& minutes, TimeKind kind, bool with_format) {
    Time time = Time(QString("Text%1").arg(box), hours, minutes, kind)
                    .Max_length(kind == TimeKind::duration ? 6 : 5);
    if (with_format)
        time.Unit(Verbatim(time_format));
    return time;
}

}  // namespace

Group Weekly_alarm_editor(int number, const WeeklyAlarmRecords& records,
                          const WeeklyAlarmBoxes& boxes, TimeFormatNote format_note,
                          AlarmTimesPlace times_place, LeavingADay leaving_a_day) {
    const bool beside_each = format_note == TimeFormatNote::beside_each_time;
    const int step = boxes.saturday > boxes.sunday ? 1 : -1;
    const auto day_box = [&](int day) {
        Tick tick(QString("Check3D%1").arg(boxes.sunday + step * (day - 1)), day_names[day - 1],
                  records.days[day]);
        if (leaving_a_day == LeavingADay::marks_change)
            tick.Marks_change_on_leaving();
        return tick;
    };
    Rows times{
        Time_box(boxes.on_time, records.on_hours, records.on_minutes, TimeKind::time_of_day,
                 beside_each)
            .Label(QString("Alarm %1 on time").arg(number)),
        Time_box(boxes.duration, records.duration_hours, records.duration_minutes,
                 TimeKind::duration, beside_each)
            .Label(QString("Alarm %1 duration time").arg(number)),
    };
    if (!beside_each)
        times.Add(Note(Verbatim(time_format)).Label(Verbatim("")));
    const Caption title = QString("Real Time Alarm %1").arg(number);
    const Rows days{Note("Alarm Enable"), For_each(1, 7, day_box)};
    if (times_place == AlarmTimesPlace::below_days)
        return Group{title, days, times};
    return Group{title, Columns{days, times}};
}

}  // namespace quillon
