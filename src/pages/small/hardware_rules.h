#pragma once

#include <vector>

#include "store/small_store.h"

namespace quillon {

/// What a relay or the logic output does.
enum class OutputFunction {
    unused,
    alarm_1,
    alarm_2,
    alarm_3,
    heat,
    cool,
    count_pulse = 11,
    wrap_pulse,
    any_alarm = 13,   ///< Y470 and Y480
    open_valve = 13,  ///< Q630
    close_valve,
};

enum class AnalogFunction { none, process_variable, heat, cool, setpoint, average };

/// The options that a model offers for its relays and logic output, and for its analog outputs.
std::vector<int> Relay_function_map(const Model& model);
std::vector<int> Analog_function_map(const Model& model);

/// The instrument keeps the hardware assignment and the mains filter in one code.
void Unpack_hardware_code(SmallStore& store, const Model& model);
void Pack_hardware_code(SmallStore& store, const Model& model);

/// Writes the output functions of a preset assignment. Any other leaves them alone.
void Apply_hardware_assignment(SmallStore& store, const Model& model);
/// Whether the assignment leaves the output functions to the user.
bool Outputs_free(const SmallStore& store, const Model& model);

bool Retransmission_range_applies(const SmallStore& store, const Model& model);

/// The remote setpoint takes the engineering range, except under the one assignment that lets it
/// have its own.
void Copy_range_to_remote_setpoint(SmallStore& store);
/// The same for the high end alone, which goes by the packed code rather than the assignment.
void Copy_range_high_to_remote_setpoint(SmallStore& store);

}  // namespace quillon
