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

/// The frame of real time alarm `number`. What is added to it goes along its bottom.
Group Weekly_alarm_editor(int number, const WeeklyAlarmRecords& records,
                          const WeeklyAlarmBoxes& boxes);

}  // namespace quillon
