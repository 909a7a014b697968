#include "controller/advanced/custom_sources_rules.h"

#include "controller/basic/page_rules.h"
#include "controller/basic/template_rules.h"

namespace quillon {
namespace {

bool Takes_a_remote_setpoint(const ControllerStore& store) {
    using enum ControlTemplate;
    return store.template_application.Is(single_loop_remote, feedforward_remote, cascade_remote);
}

bool Has_two_process_variables(const ControllerStore& store) {
    using enum ControlTemplate;
    return store.template_application.Is(auto_manual_low_signal, auto_manual_digital, manual_loader,
                                         cascade, cascade_remote, cascade_feedforward);
}

bool Drives_a_valve(const ControllerStore& store) {
    using enum ControlOutputType;
    return store.control_output_type.Is(valve_with_feedback, valve_without_feedback);
}

bool Is_feedforward(CustomSource source) {
    using enum CustomSource;
    return source == feed_forward_input || source == feed_forward_disturbance ||
           source == feed_forward_type;
}

}  // namespace

EnumParam& Custom_source_record(ControllerStore& store, CustomSource source) {
    switch (source) {
        using enum CustomSource;
        case remote_setpoint_1:
            return store.remote_setpoint_1_source;
        case cascade_setpoint:
            return store.cascade_setpoint_source;
        case ratio_1:
            return store.ratio_source[1];
        case ratio_2:
            return store.ratio_source[2];
        case bias_1:
            return store.bias_source[1];
        case bias_2:
            return store.bias_source[2];
        case ratio_bias_block_1:
            return store.ratio_bias_block_source[1];
        case ratio_bias_block_2:
            return store.ratio_bias_block_source[2];
        case process_variable_1:
            return store.process_variable_source[1];
        case process_variable_2:
            return store.process_variable_source[2];
        case control_output_1:
            return store.control_output_source[1];
        case control_output_2:
            return store.control_output_source[2];
        case feed_forward_input:
            return store.feed_forward_input_source;
        case feed_forward_disturbance:
            return store.feed_forward_disturbance_variable;
        case position_feedback:
            return store.position_feedback_source;
        case feed_forward_type:
            return store.feed_forward_type;
    }
    Throw_out_of_range();
}

bool Custom_source_applies(const ControllerStore& store, CustomSource source) {
    switch (source) {
        using enum CustomSource;
        case remote_setpoint_1:
        case cascade_setpoint:
            return Takes_a_remote_setpoint(store);
        case ratio_1:
        case ratio_2:
        case bias_1:
        case bias_2:
        case ratio_bias_block_1:
        case ratio_bias_block_2:
            return Uses_ratio_and_bias(store);
        case process_variable_1:
        case control_output_1:
            return true;  // Every template has them.
        case process_variable_2:
            return Has_two_process_variables(store);
        case control_output_2:
            return Heats_and_cools(store);
        case feed_forward_input:
        case feed_forward_disturbance:
        case feed_forward_type:
            return Uses_feedforward(store);
        case position_feedback:
            return Drives_a_valve(store);
    }
    return false;
}

bool Custom_source_offered(const Model& model, CustomSource source) {
    return !(model.Is(ModelIndex::q740) && Is_feedforward(source));
}

}  // namespace quillon
