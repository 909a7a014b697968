#pragma once

#include <vector>

#include "core/model.h"
#include "core/params.h"
#include "store/bindings.h"
#include "store/controller_codes.h"

namespace quillon {

/// The records of the Q860, Q730 and Q740. Those that a model has no row for stay nameless and 0.
struct ControllerStore {
    struct Input {
        EnumParam configuration;
        EnumParam type;
        EnumParam lineariser_type;
        EnumParam lineariser_units;
        EnumParam broken_sensor;
        NumParam filter;
        NumParam fault_detect;
        NumParam electrical_high;
        NumParam electrical_low;
        NumParam electrical_dp;
        NumParam engineering_high;
        NumParam engineering_low;
        NumParam engineering_dp;
    };

    struct Alarm {
        EnumParam type;
        NumParam trip;
        NumParam hysteresis;
        NumParam time_hysteresis;
    };

    struct Relay {
        EnumParam assignment;
        EnumParam polarity;
    };

    /// An output that is either analog or digital.
    struct Output {
        EnumParam type;
        EnumParam digital_source;
        EnumParam digital_polarity;
        EnumParam analog_source;
        NumParam electrical_high;
        NumParam electrical_low;
        NumParam rtx_high;
        NumParam rtx_low;
    };

    struct Lineariser {
        EnumParam source;
        Numbered<NumParam, 15> x;
        Numbered<NumParam, 15> y;
    };

    struct DelayTimer {
        EnumParam source;
        NumParam time_delay;
        NumParam duration;
    };

    struct RealTimeAlarm {
        Numbered<EnumParam, 7> day_enable;  ///< Sunday is day 1.
        NumParam on_hours;
        NumParam on_minutes;
        NumParam duration_hours;
        NumParam duration_minutes;
    };

    struct LogicEquation {
        Numbered<EnumParam, 8> operands;
        Numbered<EnumParam, 8> inverted;
        Numbered<EnumParam, 7> operators;
    };

    struct MathsBlock {
        EnumParam type;
        Numbered<EnumParam, 4> operands;
        Numbered<EnumParam, 3> operators;
        EnumParam wet_source;
        EnumParam dry_source;
        EnumParam average_source;
        EnumParam average_reset;
        NumParam average_time;
        EnumParam max_min_source;
        EnumParam max_min_reset;
        EnumParam mux_digital_source;
        EnumParam mux_true_source;
        EnumParam mux_false_source;
        EnumParam sqrt_source;
        NumParam engineering_high;
        NumParam engineering_low;
        NumParam engineering_dp;
    };

    struct MathsConstant {
        NumParam number;
        NumParam dp;
    };

    struct Program {
        NumParam start_segment;
        NumParam end_segment;
        NumParam ramp_hysteresis;
        NumParam soak_hysteresis;
        EnumParam select_source;
        NumParam repeat_count;
    };

    struct Segment {
        NumParam end_value;
        NumParam time_or_rate;
        EnumParam guaranteed_ramp_soak;
        EnumParam time_event_states;  ///< Events 1 to 4 are bits 0 to 3.
    };

    /// The Q730 has programs 1 to 9 and segments 1 to 30; the Q860 has no profile.
    struct Profile {
        EnumParam enable;
        EnumParam time_units;
        EnumParam ramp_type;
        EnumParam self_seek_enable;
        EnumParam recovery;
        NumParam power_down_time;
        EnumParam retort_action;
        NumParam segment_time_adjust;

        EnumParam next_program_source;
        EnumParam run_hold_source;
        EnumParam run_source;
        EnumParam hold_source;
        EnumParam skip_forward_source;
        EnumParam skip_backward_source;
        EnumParam reset_source;
        EnumParam end_event_reset_source;
        EnumParam time_inc_source;
        EnumParam time_dec_source;

        EnumParam front_panel_run_hold_enable;
        EnumParam front_panel_stop_key_enable;
        EnumParam front_panel_program_select_enable;
        EnumParam front_panel_skip_enable;
        EnumParam front_panel_time_adjustment_enable;
        NumParam operator_code;
        NumParam config_code;

        Numbered<Program, 20> program;
        NumParam segment_1_start_value;
        Numbered<Segment, 99> segment;

        /// What the segments page shows: the segments of this program, or with 0 the whole
        /// profile, from `first_segment_shown` on. No file holds them.
        int selected_program = 0;
        int first_segment_shown = 1;
    };

    // Hardware and template
    bool advanced_configuration = true;  ///< Q865 rather than Q861. No file holds it.
    /// The control output types that the Templates page last offered. No file holds it.
    std::vector<int> output_types_offered;
    EnumParam option_board_type;
    EnumParam mains_frequency;
    EnumParam template_application;
    EnumParam customised_template;
    EnumParam control_output_type;
    EnumParam control_action;
    EnumParam slave_control_action;

    // The wiring of the function blocks
    Numbered<EnumParam, 2> process_variable_source;
    Numbered<EnumParam, 3> control_output_source;
    EnumParam heat_cool_source;
    EnumParam remote_setpoint_1_source;
    EnumParam cascade_setpoint_source;
    Numbered<EnumParam, 2> ratio_bias_block_source;
    Numbered<EnumParam, 2> ratio_source;
    Numbered<EnumParam, 2> bias_source;
    EnumParam feed_forward_input_source;
    EnumParam feed_forward_disturbance_variable;
    EnumParam feed_forward_type;
    EnumParam position_feedback_source;
    EnumParam analog_backup_selection_source;
    EnumParam analog_backup_master_source;
    Numbered<EnumParam, 2> setpoint_mode_config;
    Numbered<EnumParam, 2> local_remote_switch_function;

    // Inputs and alarms
    Numbered<Input, 3> input;
    Numbered<Alarm, 8> alarm;
    EnumParam alarm_disable_source;
    EnumParam global_alarm_ack_source;

    // Set points
    Numbered<NumParam, 4> local_setpoint_value;
    Numbered<EnumParam, 4> local_setpoint_value_source;  ///< "local setpoint source 1" and so on.
    NumParam local_setpoint_default_value;
    NumParam local_setpoint_2_value;
    EnumParam local_remote_setpoint_source;
    EnumParam local_setpoint_source;
    EnumParam remote_setpoint_source;  ///< The digital signal that selects the remote set point.
    EnumParam remote_setpoint_fault_action;
    EnumParam setpoint_tracking_enable;
    NumParam setpoint_high_limit;
    NumParam setpoint_low_limit;
    NumParam slave_setpoint_high_limit;
    NumParam slave_setpoint_low_limit;
    NumParam ratio_value;
    NumParam ratio_high_limit;
    NumParam ratio_low_limit;
    NumParam bias_value;
    NumParam bias_high_limit;
    NumParam bias_low_limit;
    NumParam cascade_ratio_value;
    NumParam cascade_bias_value;
    NumParam ramp_rate;

    // Control
    EnumParam power_fail_recovery_mode;
    NumParam power_fail_recovery_time;
    EnumParam pv_fail_action;
    NumParam pv_fail_default_output;
    NumParam output_high_limit;
    NumParam output_low_limit;
    NumParam output_1_high_limit;
    NumParam output_2_high_limit;
    NumParam output_2_low_limit;
    NumParam output_slew_rate;
    EnumParam slew_rate_disable_source;
    EnumParam slew_rate_function;
    Numbered<NumParam, 3> configured_output;
    Numbered<EnumParam, 2> manual_mode_selection_source;
    EnumParam auto_manual_selection_source;
    EnumParam auto_mode_selection_source;

    // Tuning
    Numbered<NumParam, 2> cycle_time;
    Numbered<NumParam, 2> on_off_hysteresis;
    Numbered<NumParam, 4> proportional_band;
    Numbered<NumParam, 4> integral_action_time;
    Numbered<EnumParam, 4> tune_parameter;
    NumParam derivative_action_time;
    NumParam manual_reset_value;
    NumParam approach_band;
    NumParam slave_proportional_band;
    NumParam slave_integral_action_time;
    NumParam slave_derivative_action_time;
    NumParam slave_manual_reset_value;
    NumParam slave_approach_band;
    NumParam feed_forward_gain;
    NumParam feed_forward_bias;
    NumParam control_deadband;
    Numbered<NumParam, 2> heat_cool_output_start;

    // Operator
    NumParam auto_tune_password;
    NumParam setup_password;
    NumParam configuration_password;
    EnumParam operator_ratio_display_enable;
    EnumParam operator_bias_display_enable;
    EnumParam operator_local_cascade_display;  ///< Not on the Q860.
    NumParam bargraph_increment;
    EnumParam front_panel_auto_man_enable;
    EnumParam front_panel_alarm_ack_enable;
    EnumParam front_panel_loc_rem_enable;
    EnumParam setpoint_adjust_enable;

    // Outputs
    Numbered<Relay, 4> relay;
    Numbered<Output, 2> output;
    NumParam valve_travel_time;
    NumParam valve_deadband;
    NumParam valve_ratio;
    NumParam valve_bias;

    // Serial
    EnumParam serial_configuration;
    EnumParam serial_parity;
    NumParam modbus_address;
    Numbered<NumParam, 8> float_register_source;  ///< Not on the Q860.

    // Function blocks
    Numbered<Lineariser, 2> lineariser;
    Numbered<DelayTimer, 2> delay_timer;
    Numbered<RealTimeAlarm, 2> real_time_alarm;
    Numbered<LogicEquation, 6> logic_equation;
    Numbered<MathsBlock, 4> maths_block;
    Numbered<MathsConstant, 8> maths_constant;

    Profile profile;
};

void Bind_controller_params(Bindings& bindings, ControllerStore& store, const Model& model);

/// Programs 1 to 20 are called 1 to 9, then A to L without I.
QString Program_label(int program);

}  // namespace quillon
