#include "core/ui/weekly_alarm.h"

#include "core/ui/choices.h"
#include "core/ui/entries.h"

namespace quillon {
namespace {

constexpr const char* day_names[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};

Time Time_box(int box, NumParam& hours, NumParam& minutes, TimeKind kind) {
    return Time(QString("Text%1").arg(box), hours, minutes, kind)
        .Max_length(kind == TimeKind::duration ? 6 : 5)
        .Unit(Verbatim("hh:mm"));
}

}  // namespace

Group Weekly_alarm_editor(int number, const WeeklyAlarmRecords& records,
                          const WeeklyAlarmBoxes& boxes) {
    const int step = boxes.saturday > boxes.sunday ? 1 : -1;
    const auto day_box = [&](int day) {
        return Tick(QString("Check3D%1").arg(boxes.sunday + step * (day - 1)), day_names[day - 1],
                    records.days[day]);
    };
    const Rows times{
        Time_box(boxes.on_time, records.on_hours, records.on_minutes, TimeKind::time_of_day)
            .Label(QString("Alarm %1 on time").arg(number)),
        Time_box(boxes.duration, records.duration_hours, records.duration_minutes,
                 TimeKind::duration)
            .Label(QString("Alarm %1 duration time").arg(number)),
    };
    return Group{QString("Real Time Alarm %1").arg(number),
                 Columns{Rows{Note("Alarm Enable"), For_each(1, 7, day_box)}, times}};
}

}  // namespace quillon
