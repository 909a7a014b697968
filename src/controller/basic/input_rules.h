#pragma once

// An analog input's configuration is either a standard signal, which settles most of its other
// records, or leaves them to the user.

#include <vector>

#include "store/controller_store.h"

namespace quillon {

using ControllerInput = ControllerStore::Input;

// The option codes on offer for input 1, 2 or 3.
std::vector<int> Controller_input_configuration_map(int number);
std::vector<int> Controller_input_type_map(int number);

/// The third input is on the option board.
bool Input_fitted(const ControllerStore& store, int number);
/// A valve's slide wire, whose range is in whole ohms.
bool Measures_valve_position(const ControllerStore& store, int number);

bool Is_standard_signal(const ControllerInput& input);
bool Type_can_be_chosen(const ControllerInput& input);
bool Units_can_be_chosen(const ControllerInput& input);
bool Electrical_range_can_be_chosen(const ControllerInput& input);

/// Writes the records that the input's configuration settles.
void Derive_from_input_configuration(ControllerStore& store, int number);

}  // namespace quillon
