#pragma once

#include "store/small_store.h"

namespace quillon {

/// A cycle time applies to an output that is switched: a relay or the logic output.
bool Heat_cycle_applies(const SmallStore& store);
bool Cool_cycle_applies(const SmallStore& store);

bool Heats_and_cools(const SmallStore& store);

/// A cycle time at its low limit stands for on/off control.
bool Is_on_off(const NumParam& cycle_time);
bool On_off_hysteresis_applies(const SmallStore& store);

}  // namespace quillon
