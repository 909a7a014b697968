#pragma once

#include "core/model.h"
#include "core/params.h"
#include "store/bindings.h"

namespace quillon {

enum class InputType { millivolts = 1, milliamps, resistance, rtd, volts, thermocouple };

struct AnalogInput {
    Limits Electrical_range() const {
        return {electrical_range_low.value, electrical_range_high.value};
    }
    Limits Engineering_range() const {
        return {engineering_range_low.value, engineering_range_high.value};
    }

    EnumParam input_configuration;
    EnumParam input_type;
    EnumParam lineariser_type;
    EnumParam lineariser_units;
    EnumParam broken_sensor;
    EnumParam input_filter;
    NumParam fault_detection_level;
    NumParam electrical_range_high;
    NumParam electrical_range_low;
    NumParam engineering_range_high;
    NumParam engineering_range_low;
    NumParam number_of_decimal_places;
};

/// The records of the Q420, Q630, Q470, Q480, Y470, Y480 and TO420. A model's database has rows
/// for some of them; the others stay nameless and 0. The base is the process input, which all
/// but the TO420 have.
struct SmallStore : AnalogInput {
    // Hardware
    EnumParam option_board;
    EnumParam hardware_assignment;
    EnumParam
        hardware_code;  ///< The assignment and the mains filter, as the instrument packs them.
    EnumParam mains_filter;
    Numbered<EnumParam, 3> relay_function;
    EnumParam logic_output_function;
    EnumParam analog_output_function;
    EnumParam retransmission_2_function;

    // Process input
    NumParam remote_setpoint_range_high;
    NumParam remote_setpoint_range_low;
    NumParam specific_gravity;
    NumParam volume_constant;
    Numbered<NumParam, 20> breakpoint_x;
    Numbered<NumParam, 20> breakpoint_y;

    // Alarms
    Numbered<EnumParam, 4> alarm_type;
    Numbered<NumParam, 4> alarm_trip_value;
    Numbered<NumParam, 4> alarm_custom_hysteresis;
    EnumParam alarm_hysteresis;

    // Setpoints
    EnumParam setpoint_types;
    EnumParam local_setpoint_tracking;
    NumParam local_setpoint_value;
    Numbered<NumParam, 4> fixed_setpoint;
    NumParam setpoint_high_limit;
    NumParam setpoint_low_limit;
    NumParam ramping_setpoint_rate;
    NumParam remote_setpoint_ratio;
    NumParam remote_setpoint_bias;

    // Ramp/soak profile
    NumParam segment_1_start_value;
    NumParam segment_1_end_value;
    NumParam segment_1_ramp_rate;
    NumParam segment_2_soak_time;
    NumParam segment_3_end_value;
    NumParam segment_3_ramp_rate;
    NumParam segment_4_soak_time;
    EnumParam self_seeking_setpoint_enable;
    NumParam repeats;
    NumParam guaranteed_ramp_soak_hysteresis;

    std::array<NumParam*, 3> Profile_levels() {
        return {&segment_1_start_value, &segment_1_end_value, &segment_3_end_value};
    }

    // Control
    NumParam proportional_band_heat;
    NumParam proportional_band_cool;
    NumParam integral_time;
    NumParam manual_reset_value;
    NumParam derivative_action_time;
    NumParam output_heat_limit;
    NumParam output_cool_limit;
    NumParam cycle_heat_time;
    NumParam cycle_cool_time;
    NumParam on_off_hysteresis;
    EnumParam control_action;
    NumParam heat_cool_overlap;
    NumParam regulator_travel_time;
    NumParam deadband;

    // Operator set-up
    EnumParam power_failure_settings;
    EnumParam power_failure_mode;
    NumParam power_failure_output;
    EnumParam auto_state;
    EnumParam operator_functions_control;
    EnumParam operator_functions_setpoints;
    EnumParam operator_level_frame_enable;
    EnumParam operator_level_control_enable;
    NumParam auto_tune_password;
    NumParam setup_password;
    NumParam configuration_password;
    NumParam configured_output;
    EnumParam digital_input_functions;

    // Communications and retransmission
    EnumParam baud_rate_comms_mode;
    EnumParam parity;
    NumParam modbus_address;
    NumParam retransmission_high;
    NumParam retransmission_low;
    NumParam retransmission_2_high;
    NumParam retransmission_2_low;

    // Totaliser
    EnumParam totalizer_setup;
    NumParam preset_value;
    NumParam predetermined_value;
    NumParam totalizer_decimal_place;
    NumParam totalizer_full_scale_count;
    NumParam totalizer_count_cut_off;

    // The two-pen recorder
    NumParam instrument_type;
    EnumParam hardware_configuration;
    EnumParam relay_sources_configuration;
    NumParam normal_chart_speed;
    NumParam fast_chart_speed;
    Numbered<AnalogInput, 2> pen_input;
    Numbered<NumParam, 2> pen_range_high;
    Numbered<NumParam, 2> pen_range_low;
};

void Bind_small_params(Bindings& bindings, SmallStore& store, const Model& model);

/// Whether the option board is one that drives a motorised valve.
bool Valve_board_fitted(const SmallStore& store, const Model& model);

/// The decimal places of the process input's electrical range.
int Electrical_places(const AnalogInput& input);

/// The decimal places of the TO420's input that is retransmitted, or none.
int Retransmission_places(const SmallStore& store);

/// What the alarm types above this one watch depends on the model: the control loop, the rate of
/// change, or input 2.
constexpr int last_process_alarm = 4;

bool Has_rate_alarms(const Model& model);
/// Whether the alarm's trip is a rate: percent of the span an hour, with one decimal place.
bool Is_rate_alarm(const SmallStore& store, const Model& model, int alarm);
/// Whether the alarm is a controller's loop break alarm, whose trip is a time in seconds.
bool Is_loop_break_alarm(const SmallStore& store, const Model& model, int alarm);

/// The decimal places of the input that the alarm watches, and so of its custom hysteresis.
int Alarm_input_places(const SmallStore& store, const Model& model, int alarm);
/// The decimal places of the alarm's trip, by its type: the Alarms page and the report show it so.
int Trip_places(const SmallStore& store, const Model& model, int alarm);

}  // namespace quillon
