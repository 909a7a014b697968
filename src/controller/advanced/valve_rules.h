#pragma once

// A motorised valve's settings, which only its two control output types use.

#include "store/controller_store.h"

namespace quillon {

/// Travel time and deadband: with position feedback or without.
bool Valve_fitted(const ControllerStore& store);
/// Ratio and bias need the position feedback.
bool Valve_has_feedback(const ControllerStore& store);

/// Without feedback, the deadband is in input 1's engineering units.
int Valve_deadband_places(const ControllerStore& store);
/// With feedback it is at most 100.0 %. Only what is typed or scrolled is held to that.
Limits Valve_deadband_limits(const ControllerStore& store);

}  // namespace quillon
