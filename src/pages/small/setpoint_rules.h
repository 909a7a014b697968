#pragma once

#include "store/small_store.h"

namespace quillon {

enum class SetpointType {
    local,
    local_and_remote,
    remote_only,
    fixed,
    profile_in_minutes,
    profile_in_hours,
};

bool Is_remote(SetpointType type);
/// The remote types need an option board with a remote setpoint input.
bool Offers_setpoint_type(const SmallStore& store, SetpointType type);

/// Holds the local and fixed setpoints between the setpoint limits, from their next entry on.
void Apply_setpoint_limits(SmallStore& store);

/// The repeats of a profile that never ends.
constexpr int infinite_repeats = 100;

int Ramp_rate_places(const SmallStore& store);

/// Holds the profile's values within the engineering range, from their next entry on.
void Apply_profile_limits(SmallStore& store);

struct RampSoakPoint {
    double time;  ///< Since the start, in the profile's hours or minutes.
    int value;

    bool operator==(const RampSoakPoint&) const = default;
};

/// Where the profile starts, and where each of its four segments ends.
using RampSoakCorners = std::array<RampSoakPoint, 5>;

RampSoakCorners Profile_corners(const SmallStore& store);

}  // namespace quillon
