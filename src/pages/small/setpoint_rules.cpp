#include "pages/small/setpoint_rules.h"

#include <cmath>

#include "pages/small/board_rules.h"

namespace quillon {
namespace {

constexpr int most_ramp_rate_places = 3;

// Without a rate, a ramp is a step.
double Ramp_time(const SmallStore& store, int from, int to, const NumParam& rate) {
    if (rate.value <= 0)
        return 0;
    const int extra_places = Ramp_rate_places(store) - store.number_of_decimal_places.value;
    return std::abs(to - from) * std::pow(10.0, extra_places) / rate.value;
}

}  // namespace

bool Is_remote(SetpointType type) {
    return type == SetpointType::local_and_remote || type == SetpointType::remote_only;
}

bool Offers_setpoint_type(const SmallStore& store, SetpointType type) {
    return !Is_remote(type) || Board_allows_remote_types(store);
}

void Apply_setpoint_limits(SmallStore& store) {
    const Limits limits{store.setpoint_low_limit.value, store.setpoint_high_limit.value};
    store.local_setpoint_value.Set_limits(limits);
    for (NumParam& setpoint : store.fixed_setpoint)
        setpoint.Set_limits(limits);
}

int Ramp_rate_places(const SmallStore& store) {
    return std::min(store.number_of_decimal_places.value + 1, most_ramp_rate_places);
}

void Apply_profile_limits(SmallStore& store) {
    for (NumParam* level : store.Profile_levels())
        level->Set_limits(store.Engineering_range());
}

RampSoakCorners Profile_corners(const SmallStore& store) {
    const int start = store.segment_1_start_value.value;
    const int first = store.segment_1_end_value.value;
    const int second = store.segment_3_end_value.value;

    const double end_1 = Ramp_time(store, start, first, store.segment_1_ramp_rate);
    const double end_2 = end_1 + store.segment_2_soak_time.value / 10.0;
    const double end_3 = end_2 + Ramp_time(store, first, second, store.segment_3_ramp_rate);
    const double end_4 = end_3 + store.segment_4_soak_time.value / 10.0;
    return {{{0, start}, {end_1, first}, {end_2, first}, {end_3, second}, {end_4, second}}};
}

}  // namespace quillon
