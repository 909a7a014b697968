#include "store/controller_store.h"

namespace quillon {
namespace {

/// "%1" in a name stands for the number of the item that owns the record.
template <typename Owner>
struct NamedRecord {
    const char* name;
    std::variant<EnumParam Owner::*, NumParam Owner::*> record;
};

using S = ControllerStore;

constexpr NamedRecord<S> single_records[] = {
    {"option board type", &S::option_board_type},
    {"mains frequency", &S::mains_frequency},
    {"template application", &S::template_application},
    {"customised template", &S::customised_template},
    {"control output type", &S::control_output_type},
    {"control action", &S::control_action},
    {"slave control action", &S::slave_control_action},
    {"heat/cool source", &S::heat_cool_source},
    {"remote setpoint 1 source", &S::remote_setpoint_1_source},
    {"cascade setpoint source", &S::cascade_setpoint_source},
    {"feed forward input source", &S::feed_forward_input_source},
    {"feed forward disturbance variable", &S::feed_forward_disturbance_variable},
    {"feed forward type", &S::feed_forward_type},
    {"position feedback source", &S::position_feedback_source},
    {"analog backup selection source", &S::analog_backup_selection_source},
    {"analog backup master source", &S::analog_backup_master_source},
    {"alarm disable source", &S::alarm_disable_source},
    {"global alarm ack source", &S::global_alarm_ack_source},
    {"local setpoint 1 default value", &S::local_setpoint_default_value},
    {"local setpoint 2 value 1", &S::local_setpoint_2_value},
    {"local/remote spt source", &S::local_remote_setpoint_source},
    {"local setpoint source", &S::local_setpoint_source},
    {"remote setpoint source", &S::remote_setpoint_source},
    {"remote setpoint 1 fault action", &S::remote_setpoint_fault_action},
    {"setpoint tracking enable", &S::setpoint_tracking_enable},
    {"setpoint high limit", &S::setpoint_high_limit},
    {"setpoint low limit", &S::setpoint_low_limit},
    {"slave setpoint high limit", &S::slave_setpoint_high_limit},
    {"slave setpoint low limit", &S::slave_setpoint_low_limit},
    {"ratio value", &S::ratio_value},
    {"ratio high limit", &S::ratio_high_limit},
    {"ratio low limit", &S::ratio_low_limit},
    {"bias value", &S::bias_value},
    {"bias high limit", &S::bias_high_limit},
    {"bias low limit", &S::bias_low_limit},
    {"cascade ratio value", &S::cascade_ratio_value},
    {"cascade bias value", &S::cascade_bias_value},
    {"ramp rate 1", &S::ramp_rate},
    {"power fail recovery mode", &S::power_fail_recovery_mode},
    {"power fail recovery time", &S::power_fail_recovery_time},
    {"pv fail action", &S::pv_fail_action},
    {"pv fail default output", &S::pv_fail_default_output},
    {"output high limit", &S::output_high_limit},
    {"output low limit", &S::output_low_limit},
    {"output 1 high limit", &S::output_1_high_limit},
    {"output 2 high limit", &S::output_2_high_limit},
    {"output 2 low limit", &S::output_2_low_limit},
    {"output slew rate", &S::output_slew_rate},
    {"slew rate disable source", &S::slew_rate_disable_source},
    {"slew rate function", &S::slew_rate_function},
    {"auto/manual selection source", &S::auto_manual_selection_source},
    {"auto mode selection source", &S::auto_mode_selection_source},
    {"derivative action time 1", &S::derivative_action_time},
    {"manual reset value 1", &S::manual_reset_value},
    {"approach band 1", &S::approach_band},
    {"slave proportional band", &S::slave_proportional_band},
    {"slave integral action time", &S::slave_integral_action_time},
    {"slave derivative action time", &S::slave_derivative_action_time},
    {"slave manual reset value", &S::slave_manual_reset_value},
    {"slave approach band", &S::slave_approach_band},
    {"feed forward gain", &S::feed_forward_gain},
    {"feed forward bias", &S::feed_forward_bias},
    {"control deadband", &S::control_deadband},
    {"auto tune password", &S::auto_tune_password},
    {"setup password", &S::setup_password},
    {"configuration password", &S::configuration_password},
    {"operator ratio display enable", &S::operator_ratio_display_enable},
    {"operator bias display enable", &S::operator_bias_display_enable},
    {"bargraph increment", &S::bargraph_increment},
    {"front panel auto/man enable", &S::front_panel_auto_man_enable},
    {"front panel alarm ack enable", &S::front_panel_alarm_ack_enable},
    {"front panel loc/rem enable", &S::front_panel_loc_rem_enable},
    {"setpoint adjust enable", &S::setpoint_adjust_enable},
    {"motorised valve travel time", &S::valve_travel_time},
    {"motorised valve deadband", &S::valve_deadband},
    {"motorised valve ratio", &S::valve_ratio},
    {"motorised valve bias", &S::valve_bias},
    {"serial configuration", &S::serial_configuration},
    {"serial parity", &S::serial_parity},
    {"modbus address", &S::modbus_address},
};

constexpr NamedRecord<S::Input> input_records[] = {
    {"input %1 configuration", &S::Input::configuration},
    {"input %1 type", &S::Input::type},
    {"lin %1 type", &S::Input::lineariser_type},
    {"lin %1 units", &S::Input::lineariser_units},
    {"broken sensor %1", &S::Input::broken_sensor},
    {"input %1 filter", &S::Input::filter},
    {"fault detect %1", &S::Input::fault_detect},
    {"elec %1 high", &S::Input::electrical_high},
    {"elec %1 low", &S::Input::electrical_low},
    {"elec %1 dp", &S::Input::electrical_dp},
    {"eng %1 high", &S::Input::engineering_high},
    {"eng %1 low", &S::Input::engineering_low},
    {"eng %1 dp", &S::Input::engineering_dp},
};

constexpr NamedRecord<S::Alarm> alarm_records[] = {
    {"alarm %1 type", &S::Alarm::type},
    {"alarm %1 trip", &S::Alarm::trip},
    {"alarm %1 hyst", &S::Alarm::hysteresis},
    {"alarm %1 time hyst", &S::Alarm::time_hysteresis},
};

constexpr NamedRecord<S::Relay> relay_records[] = {
    {"relay %1 assignment", &S::Relay::assignment},
    {"relay %1 polarity", &S::Relay::polarity},
};

constexpr NamedRecord<S::Output> output_records[] = {
    {"analog/digital output %1 type", &S::Output::type},
    {"digital output %1 source", &S::Output::digital_source},
    {"digital output %1 polarity", &S::Output::digital_polarity},
    {"analog output %1 source", &S::Output::analog_source},
    {"analog output %1 electrical high", &S::Output::electrical_high},
    {"analog output %1 electrical low", &S::Output::electrical_low},
    {"analog output %1 rtx high", &S::Output::rtx_high},
    {"analog output %1 rtx low", &S::Output::rtx_low},
};

constexpr NamedRecord<S::DelayTimer> delay_timer_records[] = {
    {"delay timer %1 source", &S::DelayTimer::source},
    {"delay timer %1 time delay", &S::DelayTimer::time_delay},
    {"delay timer %1 duration", &S::DelayTimer::duration},
};

constexpr NamedRecord<S::RealTimeAlarm> real_time_alarm_records[] = {
    {"real time alarm %1 on hours", &S::RealTimeAlarm::on_hours},
    {"real time alarm %1 on mins", &S::RealTimeAlarm::on_minutes},
    {"real time alarm %1 duration hours", &S::RealTimeAlarm::duration_hours},
    {"real time alarm %1 duration mins", &S::RealTimeAlarm::duration_minutes},
};

constexpr NamedRecord<S::MathsBlock> maths_block_records[] = {
    {"maths block %1 type", &S::MathsBlock::type},
    {"maths block %1 rh% wet source", &S::MathsBlock::wet_source},
    {"maths block %1 rh% dry source", &S::MathsBlock::dry_source},
    {"maths block %1 average source", &S::MathsBlock::average_source},
    {"maths block %1 average reset", &S::MathsBlock::average_reset},
    {"maths block %1 average time", &S::MathsBlock::average_time},
    {"maths block %1 max/min source", &S::MathsBlock::max_min_source},
    {"maths block %1 max/min reset", &S::MathsBlock::max_min_reset},
    {"maths block %1 mux digital source", &S::MathsBlock::mux_digital_source},
    {"maths block %1 mux true analog source", &S::MathsBlock::mux_true_source},
    {"maths block %1 mux false analog source", &S::MathsBlock::mux_false_source},
    {"maths block %1 sqrt source", &S::MathsBlock::sqrt_source},
    {"maths block %1 eng high", &S::MathsBlock::engineering_high},
    {"maths block %1 eng low", &S::MathsBlock::engineering_low},
    {"maths block %1 eng dp", &S::MathsBlock::engineering_dp},
};

constexpr NamedRecord<S::MathsConstant> maths_constant_records[] = {
    {"maths constant %1", &S::MathsConstant::number},
    {"maths constant %1 dp", &S::MathsConstant::dp},
};

constexpr NamedRecord<S::Profile> profile_records[] = {
    {"rampsoak enable", &S::Profile::enable},
    {"rampsoak time units", &S::Profile::time_units},
    {"ramp type", &S::Profile::ramp_type},
    {"self seek enable", &S::Profile::self_seek_enable},
    {"rampsoak recovery", &S::Profile::recovery},
    {"power down time", &S::Profile::power_down_time},
    {"retort action", &S::Profile::retort_action},
    {"segment time adjust", &S::Profile::segment_time_adjust},
    {"next program source", &S::Profile::next_program_source},
    {"run hold source", &S::Profile::run_hold_source},
    {"run source", &S::Profile::run_source},
    {"hold source", &S::Profile::hold_source},
    {"skip forward source", &S::Profile::skip_forward_source},
    {"skip backward source", &S::Profile::skip_backward_source},
    {"reset source", &S::Profile::reset_source},
    {"end event reset source", &S::Profile::end_event_reset_source},
    {"time inc source", &S::Profile::time_inc_source},
    {"time dec source", &S::Profile::time_dec_source},
    {"front panel run/hold enable", &S::Profile::front_panel_run_hold_enable},
    {"front panel stop key enable", &S::Profile::front_panel_stop_key_enable},
    {"front panel program select enable", &S::Profile::front_panel_program_select_enable},
    {"front panel skip enable", &S::Profile::front_panel_skip_enable},
    {"front panel time adjustment enable", &S::Profile::front_panel_time_adjustment_enable},
    {"profile operator code", &S::Profile::operator_code},
    {"profile config code", &S::Profile::config_code},
    {"segment 1 start value", &S::Profile::segment_1_start_value},
};

constexpr NamedRecord<S::Program> program_records[] = {
    {"program %1 start segment", &S::Program::start_segment},
    {"program %1 end segment", &S::Program::end_segment},
    {"program %1 ramp hysteresis", &S::Program::ramp_hysteresis},
    {"program %1 soak hysteresis", &S::Program::soak_hysteresis},
    {"program %1 dig select source", &S::Program::select_source},
    {"program %1 repeat count", &S::Program::repeat_count},
};

constexpr NamedRecord<S::Segment> segment_records[] = {
    {"segment %1 end value", &S::Segment::end_value},
    {"segment %1 ramp rate soak time", &S::Segment::time_or_rate},
    {"segment %1 guaranteed ramp soak", &S::Segment::guaranteed_ramp_soak},
    {"segment %1 time event states", &S::Segment::time_event_states},
};

constexpr const char* weekdays[] = {"sunday",   "monday", "tuesday", "wednesday",
                                    "thursday", "friday", "saturday"};

template <typename Owner, std::size_t Size>
void Bind_records(Bindings& bindings, Owner& owner, const NamedRecord<Owner> (&records)[Size],
                  const QString& item = {}) {
    for (const NamedRecord<Owner>& named : records) {
        const QString name = QString(named.name).replace("%1", item);
        std::visit([&](auto record) { bindings.Bind(name, owner.*record); }, named.record);
    }
}

template <typename Item, int Count, std::size_t Size>
void Bind_items(Bindings& bindings, Numbered<Item, Count>& items,
                const NamedRecord<Item> (&records)[Size]) {
    for (int number = 1; number <= Count; ++number)
        Bind_records(bindings, items[number], records, QString::number(number));
}

void Bind_numbered_records(Bindings& bindings, ControllerStore& store) {
    bindings.Bind_each("process variable %1 source", store.process_variable_source);
    bindings.Bind_each("control output %1 source", store.control_output_source);
    bindings.Bind_each("ratio/bias block %1 source", store.ratio_bias_block_source);
    bindings.Bind_each("ratio %1 source", store.ratio_source);
    bindings.Bind_each("bias %1 source", store.bias_source);
    bindings.Bind_each("setpoint %1 mode config", store.setpoint_mode_config);
    bindings.Bind_each("local/remote %1 switch function", store.local_remote_switch_function);
    bindings.Bind_each("local setpoint value %1", store.local_setpoint_value);
    bindings.Bind_each("local setpoint source %1", store.local_setpoint_value_source);
    bindings.Bind_each("configured output %1", store.configured_output);
    bindings.Bind_each("manual %1 mode selection source", store.manual_mode_selection_source);
    bindings.Bind_each("cycle time output %1", store.cycle_time);
    bindings.Bind_each("on/off hysteresis output %1", store.on_off_hysteresis);
    bindings.Bind_each("proportional band %1", store.proportional_band);
    bindings.Bind_each("integral action time %1", store.integral_action_time);
    bindings.Bind_each("tune parameter %1", store.tune_parameter);
    bindings.Bind_each("heat/cool output %1 start", store.heat_cool_output_start);
}

// The records whose names hold a second number, or a day, after that of their item.
void Bind_nested_records(Bindings& bindings, ControllerStore& store) {
    for (int number = 1; number <= store.lineariser.count; ++number) {
        S::Lineariser& lineariser = store.lineariser[number];
        const QString prefix = QString("lin %1 breakpoint ").arg(number);
        bindings.Bind(QString("custom lineariser %1 source").arg(number), lineariser.source);
        bindings.Bind_each(prefix + "x%1", lineariser.x);
        bindings.Bind_each(prefix + "y%1", lineariser.y);
    }
    for (int number = 1; number <= store.real_time_alarm.count; ++number) {
        auto& day_enable = store.real_time_alarm[number].day_enable;
        const QString pattern = QString("real time alarm %1 %2 enable").arg(number);
        for (int day = 1; day <= day_enable.count; ++day)
            bindings.Bind(pattern.arg(weekdays[day - 1]), day_enable[day]);
    }
    for (int number = 1; number <= store.logic_equation.count; ++number) {
        S::LogicEquation& equation = store.logic_equation[number];
        const QString prefix = QString("logic %1 ").arg(number);
        bindings.Bind_each(prefix + "operand %1", equation.operands);
        bindings.Bind_each(prefix + "not operator %1", equation.inverted);
        bindings.Bind_each(prefix + "operator %1", equation.operators);
    }
    for (int number = 1; number <= store.maths_block.count; ++number) {
        S::MathsBlock& block = store.maths_block[number];
        const QString prefix = QString("maths block %1 ").arg(number);
        bindings.Bind_each(prefix + "operand %1", block.operands);
        bindings.Bind_each(prefix + "operator %1", block.operators);
    }
}

void Bind_profile_params(Bindings& bindings, ControllerStore& store) {
    S::Profile& profile = store.profile;
    Bind_records(bindings, profile, profile_records);
    for (int number = 1; number <= profile.program.count; ++number)
        Bind_records(bindings, profile.program[number], program_records, Program_label(number));
    Bind_items(bindings, profile.segment, segment_records);

    bindings.Bind("operator local-cascade display", store.operator_local_cascade_display);
    bindings.Bind_each("ieee float value %1 register source", store.float_register_source);
}

}  // namespace

void Bind_controller_params(Bindings& bindings, ControllerStore& store, const Model& model) {
    Bind_records(bindings, store, single_records);
    Bind_numbered_records(bindings, store);
    Bind_items(bindings, store.input, input_records);
    Bind_items(bindings, store.alarm, alarm_records);
    Bind_items(bindings, store.relay, relay_records);
    Bind_items(bindings, store.output, output_records);
    Bind_items(bindings, store.delay_timer, delay_timer_records);
    Bind_items(bindings, store.real_time_alarm, real_time_alarm_records);
    Bind_items(bindings, store.maths_block, maths_block_records);
    Bind_items(bindings, store.maths_constant, maths_constant_records);
    Bind_nested_records(bindings, store);

    if (model.Is(ModelIndex::q730, ModelIndex::q740))
        Bind_profile_params(bindings, store);
}

QString Program_label(int program) {
    return QString("123456789ABCDEFGHJKL").mid(program - 1, 1);
}

}  // namespace quillon
