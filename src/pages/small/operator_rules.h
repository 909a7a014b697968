#pragma once

#include "store/small_store.h"

namespace quillon {

enum class PowerFailure { last_mode, last_output, lowest_output, full_output, automatic, custom };

/// An output of this value stands for the one last in force.
constexpr int last_output_sentinel = 1101;

/// Writes the start-up mode, output and auto state that the power failure setting fixes.
void Derive_power_failure_mode(SmallStore& store);

bool Startup_output_applies(const SmallStore& store);
bool Auto_state_applies(const SmallStore& store);

}  // namespace quillon
