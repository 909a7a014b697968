#pragma once

// The option codes of the Q860, Q730 and Q740 that rules test or write. Their texts are in
// data/databases/controller/options.sql.

namespace quillon {

enum class ControlTemplate {
    none,
    single_loop,
    single_loop_remote,
    auto_manual_low_signal,
    auto_manual_digital,
    backup_low_signal,
    backup_digital,
    indicator,
    manual_loader,
    feedforward,
    feedforward_remote,
    cascade,
    cascade_remote,
    cascade_feedforward,
    ratio_control,
    ratio_control_remote,
    ratio_station,
    ratio_station_remote,
    profile_single_loop,
    profile_cascade,
};

/// The types from `relay_relay` on drive a heat output and a cool output, in that order.
enum class ControlOutputType {
    none,
    analog,
    relay,
    digital,
    valve_with_feedback,
    valve_without_feedback,
    relay_relay,
    relay_digital,
    digital_relay,
    digital_digital,
    analog_relay,
    analog_digital,
    analog_analog,
};

/// The pairs are the actions of a heat output and a cool output.
enum class LoopAction {
    reverse,
    direct,
    reverse_direct,
    reverse_reverse,
    direct_reverse,
    direct_direct,
};

enum class ControllerBoard { none, relays, relays_and_analog, modbus, complete };

enum class AnalogSource {
    none,
    control_output_1,
    control_output_2,
    process_variable_1,
    process_variable_2,
    master_process_variable,
    slave_process_variable,
    input_1,
    input_2,
    input_3,
    control_setpoint,
    local_setpoint_1,
    local_setpoint_2,
    local_setpoint_3,
    local_setpoint_4,
    remote_setpoint,
    slave_setpoint,
    master_deviation,
    slave_deviation,
    valve_position,
    maths_block_1,
    maths_block_2,
    maths_block_3,
    maths_block_4,
    lineariser_1,
    lineariser_2,
    master_pid,
    slave_pid,
    ratio_bias_block_1,
    ratio_bias_block_2,
    feedforward_block,
    bias_1 = 33,
    bias_2 = 35,
    heat_demand,
    cool_demand,
    cascade_setpoint,
    control_output_3,
};

enum class DigitalSource {
    none,
    control_output_1,
    control_output_2,
    open_valve,
    close_valve,
    alarm_1,
    alarm_2,
    alarm_3,
    alarm_4,
    digital_input_1 = 21,
    manual_mode = 25,
    local_control = 27,
};

/// The list of every "... enable" setting.
enum class Enabling { disabled, enabled };

enum class OutputSignal { analog, digital };

enum class SetpointMode { local_only, local_or_remote };

enum class SwitchFunction { unused, local_or_remote };

/// Types come in pairs, high then low.
enum class ControllerAlarmType {
    none,
    high_process,
    low_process,
    high_latch,
    low_latch,
    high_deviation,
    low_deviation,
    high_input_1,
    low_input_1,
    high_input_2,
    low_input_2,
    high_input_3,
    low_input_3,
    high_output,
    low_output,
    high_maths_block_1,
    low_maths_block_4 = 22,
};

enum class MathsBlockType {
    none,
    standard,
    relative_humidity,
    average,
    high_value,
    low_value,
    multiplexer,
    square_root,
};

enum class RampType { rate, time };

enum class ProfileTimeUnits { minutes, hours };

}  // namespace quillon
