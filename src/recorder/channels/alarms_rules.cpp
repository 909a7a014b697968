#include "recorder/channels/alarms_rules.h"

#include "store/recorder_codes.h"

namespace quillon {
namespace {

bool Comes_on_every(const CalendarAlarm& alarm, const CalendarUnit& unit) {
    return (alarm.on_time.*unit.record).Is(unit.wildcard);
}

}  // namespace

int Process_alarm_count(const Model& model) {
    return model.Is(ModelIndex::tw420) ? 12 : 24;
}

bool Process_alarm_is_on(const RecorderStore& store, int alarm) {
    return !store.process_alarm_type[alarm].Is(ProcessAlarmType::off);
}

bool Process_alarm_has_source(const RecorderStore& store, int alarm) {
    return !store.process_alarm_source[alarm].Is(no_source);
}

int Alarm_source_decimal_places(const RecorderStore& store, const Model& model, int alarm) {
    return Source_decimal_places(store, model, store.process_alarm_source[alarm].value).value_or(0);
}

void Limit_trip_for_new_source(RecorderStore& store, int alarm) {
    NumParam& trip = store.process_alarm_trip[alarm];
    if (Process_alarm_has_source(store, alarm))
        trip.Set_limited(trip.value);
}

bool On_time_is_locked(const CalendarAlarm& alarm, const CalendarUnit& unit) {
    return unit.smaller && Comes_on_every(alarm, *unit.smaller);
}

bool Off_time_is_locked(const CalendarAlarm& alarm, const CalendarUnit& unit) {
    return Comes_on_every(alarm, unit);
}

void Settle_wildcards(CalendarAlarm& alarm) {
    for (const CalendarUnit& unit : {calendar_hours, calendar_day, calendar_month, calendar_year}) {
        if (On_time_is_locked(alarm, unit))
            (alarm.on_time.*unit.record).Set(unit.wildcard);

        NumParam& off = alarm.off_time.*unit.record;
        if (Off_time_is_locked(alarm, unit))
            off.Set(unit.wildcard);
        else if (off.Is(unit.wildcard))
            off.Set(unit.first);
    }
}

}  // namespace quillon
