#pragma once

#include "core/params.h"
#include "core/ui/layout.h"

namespace quillon {

/// An alarm that comes on at a time of day, on some days of the week.
struct WeeklyAlarmRecords {
    Numbered<EnumParam, 7>& days;  ///< Sunday first.
    NumParam& on_hours;
    NumParam& on_minutes;
    NumParam& duration_hours;
    NumParam& duration_minutes;
};

/// The numbers in the object names of an alarm's editors: "Check3D8", "Text6".
struct WeeklyAlarmBoxes {
    int sunday;
    int saturday;  ///< The days between count up or down to it.
    int on_time;
    int duration;
};

/// Where the "hh:mm" that tells how a time is typed stands.
enum class TimeFormatNote {
    beside_each_time,
    under_duration,  ///< Once, under the duration box.
};

/// Where the on time and the duration stand.
enum class AlarmTimesPlace {
    beside_days,  ///< To the right of the weekdays.
    below_days,
};

/// Whether leaving a weekday's box counts as a change, clicked or not.
enum class LeavingADay { no_change, marks_change };

/// The frame of real time alarm `number`. What is added to it goes along its bottom.
Group Weekly_alarm_editor(int number, const WeeklyAlarmRecords& records,
                          const WeeklyAlarmBoxes& boxes,
                          TimeFormatNote format_note = TimeFormatNote::beside_each_time,
                          AlarmTimesPlace times_place = AlarmTimesPlace::beside_days,
                          LeavingADay leaving_a_day = LeavingADay::no_change);

}  // namespace quillon
