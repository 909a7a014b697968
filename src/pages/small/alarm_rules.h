#pragma once

#include "store/small_store.h"

namespace quillon {

bool Has_custom_hysteresis(const SmallStore& store, const Model& model, int alarm);

/// After the user's choice of a type: a loop break time must be one that the instrument can count.
void Choose_alarm_type(SmallStore& store, const Model& model, int alarm);

/// Gives each trip the limits of its alarm's kind, on the models that have rate alarms.
void Limit_trips(SmallStore& store, const Model& model);

/// A recorder with one input has no alarms on the second.
bool Offers_alarm_type(const SmallStore& store, const Model& model, int type);
void Reset_alarms_of_missing_input(SmallStore& store, const Model& model);

}  // namespace quillon
