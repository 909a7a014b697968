#pragma once

// How the set point, control, operator and tuning pages follow the template and its output type.

#include <vector>

#include "store/controller_store.h"

namespace quillon {

/// Such as "Q865/04**".
QString Controller_product_code(const ControllerStore& store);

bool Uses_ratio_and_bias(const ControllerStore& store);
bool Uses_feedforward(const ControllerStore& store);

/// Whether the template has a set point that a Q730's profile could drive.
bool Ramp_soak_possible(const ControllerStore& store);
void Disable_impossible_ramp_soak(ControllerStore& store);
bool Profile_codes_apply(const ControllerStore& store, const Model& model);

bool Output_1_limit_applies(const ControllerStore& store);
bool Output_2_high_limit_applies(const ControllerStore& store);
bool Output_2_low_limit_applies(const ControllerStore& store);

/// The second of the heat/cool outputs cannot start above the first.
Limits Output_2_start_limits(const ControllerStore& store);
void Hold_output_2_start(ControllerStore& store);

/// The functions that the local/remote key can have. Empty while no template is chosen.
std::vector<int> Build_loc_rem_key_map(const ControllerStore& store);
/// False where the template leaves the key nothing to do.
bool Loc_rem_key_applies(const ControllerStore& store);

}  // namespace quillon
