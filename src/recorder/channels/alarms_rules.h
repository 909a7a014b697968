#pragma once

#include "store/recorder_store.h"

namespace quillon {

int Process_alarm_count(const Model& model);

bool Process_alarm_is_on(const RecorderStore& store, int alarm);
bool Process_alarm_has_source(const RecorderStore& store, int alarm);

/// The places of the trip and the hysteresis: those of the alarm's source.
int Alarm_source_decimal_places(const RecorderStore& store, const Model& model, int alarm);

/// A file may hold a trip beyond its limits. It stays there until the alarm is given a source.
void Limit_trip_for_new_source(RecorderStore& store, int alarm);

/// A part of a calendar alarm's times that may be a wildcard: "every hour", "every day" ...
struct CalendarUnit {
    NumParam CalendarTime::*record;
    int first;
    int wildcard;  ///< One more than the last.
    const CalendarUnit* smaller;
};

inline constexpr CalendarUnit calendar_hours{&CalendarTime::hours, 0, 24, nullptr};
inline constexpr CalendarUnit calendar_day{&CalendarTime::date, 1, 32, &calendar_hours};
inline constexpr CalendarUnit calendar_month{&CalendarTime::month, 1, 13, &calendar_day};
inline constexpr CalendarUnit calendar_year{&CalendarTime::year, 0, 100, &calendar_month};

/// An alarm that comes on every hour also does so every day, and so on upwards.
bool On_time_is_locked(const CalendarAlarm& alarm, const CalendarUnit& unit);
/// The off time has the wildcards of the on time, and no others.
bool Off_time_is_locked(const CalendarAlarm& alarm, const CalendarUnit& unit);

/// Gives what is locked its wildcard, and takes it from an off time that is not.
void Settle_wildcards(CalendarAlarm& alarm);

}  // namespace quillon
