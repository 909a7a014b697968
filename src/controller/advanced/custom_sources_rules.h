#pragma once

// Which inputs of the function blocks a customised template wires, and where each is kept.

#include "store/controller_store.h"

namespace quillon {

/// The inputs whose signals a customised template chooses, in the order of their lists.
enum class CustomSource {
    remote_setpoint_1,
    cascade_setpoint,
    ratio_1,
    ratio_2,
    bias_1,
    bias_2,
    ratio_bias_block_1,
    ratio_bias_block_2,
    process_variable_1,
    process_variable_2,
    control_output_1,
    control_output_2,
    feed_forward_input,
    feed_forward_disturbance,
    position_feedback,
    feed_forward_type,
};

constexpr int custom_source_count = static_cast<int>(CustomSource::feed_forward_type) + 1;

EnumParam& Custom_source_record(ControllerStore& store, CustomSource source);

/// Whether the template and the control output type make use of the input.
bool Custom_source_applies(const ControllerStore& store, CustomSource source);

/// The Q740 has no feedforward.
bool Custom_source_offered(const Model& model, CustomSource source);

}  // namespace quillon
