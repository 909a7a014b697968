#include "pages/small/alarm_rules.h"

#include "pages/small/two_pen_rules.h"

namespace quillon {
namespace {

using enum ModelIndex;

constexpr int no_alarm = 0;
constexpr int custom_hysteresis = 7;
constexpr int indicator_alarms = 3;

constexpr Limits loop_break_seconds{0, 9999};
constexpr Limits rate_trip{0, 999};
constexpr Limits process_trip{-9999, 99999};

}  // namespace

bool Has_custom_hysteresis(const SmallStore& store, const Model& model, int alarm) {
    return store.alarm_hysteresis.Is(custom_hysteresis) &&
           (model.Is(q420, q630, to420) || store.alarm_type[alarm].value <= last_process_alarm);
}

void Choose_alarm_type(SmallStore& store, const Model& model, int alarm) {
    NumParam& trip = store.alarm_trip_value[alarm];
    if (Is_loop_break_alarm(store, model, alarm))
        trip.Set(loop_break_seconds.Limit(trip.value));
}

void Limit_trips(SmallStore& store, const Model& model) {
    if (!Has_rate_alarms(model))
        return;
    for (int alarm = 1; alarm <= indicator_alarms; ++alarm) {
        store.alarm_trip_value[alarm].Set_limits(Is_rate_alarm(store, model, alarm) ? rate_trip
                                                                                    : process_trip);
    }
}

bool Offers_alarm_type(const SmallStore& store, const Model& model, int type) {
    return type <= last_process_alarm || !model.Is(to420) || Has_second_pen(store);
}

void Reset_alarms_of_missing_input(SmallStore& store, const Model& model) {
    for (EnumParam& type : store.alarm_type) {
        if (!Offers_alarm_type(store, model, type.value))
            type.Set(no_alarm);
    }
}

}  // namespace quillon
