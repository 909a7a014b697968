#pragma once

#include "store/small_store.h"

namespace quillon {

/// The variants of the TO420: one input and pen, or two.
enum class InstrumentType { to421 = 1, to422 = 2 };

bool Has_second_pen(const SmallStore& store);

std::vector<int> Hardware_configurations_offered(const SmallStore& store);

/// Moves the configuration off an input that the instrument lacks, then writes the analog output
/// function and the mains filter that it stands for.
void Apply_hardware_configuration(SmallStore& store);
/// Whether it leaves those two to the user.
bool Has_custom_hardware(const SmallStore& store);

}  // namespace quillon
