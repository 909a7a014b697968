#pragma once

#include <optional>

#include "store/small_store.h"

namespace quillon {

enum class InputConfiguration {
    type_b = 1,
    type_e,
    type_j,
    type_k,
    type_n,
    type_r,
    type_s,
    type_t,
    pt100,
    ma_0_20,
    ma_4_20,
    v_0_5,
    v_1_5,
    mv_0_50,
    ma_4_20_square_root,
    custom,
};

enum class Lineariser {
    none,
    type_b,
    type_e,
    type_j,
    type_k,
    type_n,
    type_r,
    type_s,
    type_t,
    pt100,
    square_root,
    power_3_2,
    power_5_2,
    custom,
};

// What every input has in common.

/// Whether the configuration fixes the input's type, lineariser and fault handling.
bool Has_preset(const AnalogInput& input);
/// Whether it is the preset of a current or a voltage, which also has an electrical range.
bool Has_linear_preset(const AnalogInput& input);

// The process input of the controllers and indicators.

bool Model_offers(const Model& model, Lineariser lineariser);

/// Writes what a preset fixes. The ranges are the user's, and stay.
void Apply_input_preset(SmallStore& store, const Model& model);
/// After the user's choice of a configuration: what it fixes, and its default range. An electrical
/// range that the user could edit, at `editable_range_places`, keeps its numbers under the new
/// type.
void Choose_input_configuration(SmallStore& store, const Model& model,
                                std::optional<int> editable_range_places = std::nullopt);
/// After the user chose the configuration that was already shown: what it fixes, as above, but
/// the ranges are the user's, and stay.
void Choose_input_configuration_again(SmallStore& store, const Model& model,
                                      std::optional<int> editable_range_places = std::nullopt);

/// Holds the electrical range to what the input type can measure, from the next entry on.
void Limit_electrical_range(AnalogInput& input);
/// After the user's choice of an input type: the same numbers, as far as the new type allows.
void Reenter_electrical_range(AnalogInput& input, int former_places);

/// Whether this is a Y470 or Y480, whose configurations derive nothing.
bool Measures_level(const Model& model);
bool Has_custom_lineariser(const Model& model);

bool Input_type_applies(const SmallStore& store, const Model& model);
bool Lineariser_applies(const SmallStore& store, const Model& model);
bool Lineariser_units_apply(const SmallStore& store, const Model& model);
bool Fault_handling_applies(const SmallStore& store, const Model& model);
bool Electrical_range_applies(const SmallStore& store, const Model& model);
bool Electrical_range_is_readable(const SmallStore& store, const Model& model);
bool Breakpoints_apply(const SmallStore& store, const Model& model);
bool Remote_setpoint_range_applies(const SmallStore& store, const Model& model);

/// The profile and the breakpoints are held to the input's ranges as their pages last saw them.
/// A range that has grown since must not leave them limits that a save would cut their values to.
void Widen_limits_with_ranges(SmallStore& store);

/// Holds the breakpoints to the input's ranges, from their next entry on. The electrical ones are
/// held under one hardware assignment only; under the others they have the limits of `unheld_x`.
void Set_breakpoint_limits(SmallStore& store, const Numbered<NumParam, 20>& unheld_x);

// The inputs of the two-pen recorder.

/// Writes what a preset fixes, and leaves what the user may edit.
void Apply_pen_input_preset(AnalogInput& input);
/// After the user's choice of a configuration: also its default range, places and units.
void Choose_pen_input_configuration(AnalogInput& input);

/// Input 2 can be a thermocouple only beside a thermocouple on input 1. Its values are moved to
/// suit only while it is the input shown.
void Restrict_input_2(SmallStore& store, int input_shown);
bool Pen_input_offers(const SmallStore& store, int input, Lineariser lineariser);

}  // namespace quillon
