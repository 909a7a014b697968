#pragma once

// A control template fixes how a controller's function blocks are wired. These rules say what may
// be chosen with each template, and what each choice writes.

#include <vector>

#include "store/controller_store.h"

namespace quillon {

/// Every instrument is treated as the advanced variant with the complete option board.
void Force_variant_and_option_board(ControllerStore& store);

/// Whether the option board has the third analog input and the second output.
bool Analog_board_fitted(const ControllerStore& store);
bool Has_slave_loop(const ControllerStore& store);
bool Heats_and_cools(const ControllerStore& store);
/// The action that splits heating from cooling: a cascade's slave's.
const EnumParam& Heat_cool_action(const ControllerStore& store);
EnumParam& Heat_cool_action(ControllerStore& store);

// The option codes on offer, in list order.
std::vector<int> Build_template_list(const ControllerStore& store, const Model& model);
/// Empty while no template is chosen.
std::vector<int> Build_output_type_list(const ControllerStore& store, const Model& model);
/// What the output type's list offers. A template that has no list leaves the last one offered.
const std::vector<int>& Offer_output_types(ControllerStore& store, const Model& model);
std::vector<int> Build_control_action_list(const ControllerStore& store);
std::vector<int> Build_slave_action_list(const ControllerStore& store);

/// A cascade's master action can be chosen only straight after its template has been picked.
bool Control_action_applies(const ControllerStore& store, bool template_just_picked);

// These overwrite sources that may have been customised, so only a user's pick may call them, once
// the pick is stored.

/// For a different template. Ends with the defaults of the analog output type.
void Apply_template_defaults(ControllerStore& store);
/// For a different output type.
void Apply_output_type_defaults(ControllerStore& store);
/// For any pick, even of the same action.
void Apply_control_action(ControllerStore& store);
void Apply_slave_control_action(ControllerStore& store);

}  // namespace quillon
