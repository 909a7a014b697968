#include "store/small_store.h"

namespace quillon {
namespace {

template <typename Record>
struct NamedRecord {
    const char* name;
    Record SmallStore::*record;
};

using S = SmallStore;

constexpr NamedRecord<EnumParam> option_lists[] = {
    {"option board", &S::option_board},
    {"hardware assignment", &S::hardware_assignment},
    {"hardware assignment2", &S::hardware_code},
    {"mains filter", &S::mains_filter},
    {"logic o/p function", &S::logic_output_function},
    {"analog o/p function", &S::analog_output_function},
    {"retransmission 2", &S::retransmission_2_function},
    {"alarm hysteresis", &S::alarm_hysteresis},
    {"setpoint types", &S::setpoint_types},
    {"local setpoint tracking", &S::local_setpoint_tracking},
    {"self seeking setpoint enable", &S::self_seeking_setpoint_enable},
    {"control action", &S::control_action},
    {"power failure settings", &S::power_failure_settings},
    {"power failure mode", &S::power_failure_mode},
    {"auto state", &S::auto_state},
    {"operator functions - control", &S::operator_functions_control},
    {"operator functions - setpoints", &S::operator_functions_setpoints},
    {"digital input functions", &S::digital_input_functions},
    {"baud rate/comms mode", &S::baud_rate_comms_mode},
    {"parity", &S::parity},
    {"operator level frame enable", &S::operator_level_frame_enable},
    {"operator level control enable", &S::operator_level_control_enable},
    {"totalizer setup", &S::totalizer_setup},
    {"hardware configuration", &S::hardware_configuration},
    {"relay sources configuration", &S::relay_sources_configuration},
};

constexpr NamedRecord<NumParam> numbers[] = {
    {"remote setpoint range high", &S::remote_setpoint_range_high},
    {"remote setpoint range low", &S::remote_setpoint_range_low},
    {"local setpoint value", &S::local_setpoint_value},
    {"setpoint high limit", &S::setpoint_high_limit},
    {"setpoint low limit", &S::setpoint_low_limit},
    {"ramping setpoint rate", &S::ramping_setpoint_rate},
    {"remote setpoint ratio", &S::remote_setpoint_ratio},
    {"remote setpoint bias", &S::remote_setpoint_bias},
    {"segment 1 start value", &S::segment_1_start_value},
    {"segment 1 end value", &S::segment_1_end_value},
    {"segment 1 ramp rate", &S::segment_1_ramp_rate},
    {"segment 2 soak time", &S::segment_2_soak_time},
    {"segment 3 end value", &S::segment_3_end_value},
    {"segment 3 ramp rate", &S::segment_3_ramp_rate},
    {"segment 4 soak time", &S::segment_4_soak_time},
    {"repeats", &S::repeats},
    {"guaranteed ramp/soak hysteresis", &S::guaranteed_ramp_soak_hysteresis},
    {"proportional band heat", &S::proportional_band_heat},
    {"proportional band cool", &S::proportional_band_cool},
    {"integral time", &S::integral_time},
    {"manual reset value", &S::manual_reset_value},
    {"derivative action time", &S::derivative_action_time},
    {"output heat limit", &S::output_heat_limit},
    {"output cool limit", &S::output_cool_limit},
    {"cycle (heat) time", &S::cycle_heat_time},
    {"cycle (cool) time", &S::cycle_cool_time},
    {"on/off hysteresis", &S::on_off_hysteresis},
    {"heat/cool overlap", &S::heat_cool_overlap},
    {"regulator travel time", &S::regulator_travel_time},
    {"deadband", &S::deadband},
    {"power failure output", &S::power_failure_output},
    {"auto tune password", &S::auto_tune_password},
    {"setup password", &S::setup_password},
    {"configured output", &S::configured_output},
    {"modbus address", &S::modbus_address},
    {"retransmission high", &S::retransmission_high},
    {"retransmission low", &S::retransmission_low},
    {"retransmission 2 high", &S::retransmission_2_high},
    {"retransmission 2 low", &S::retransmission_2_low},
    {"preset value", &S::preset_value},
    {"predetermined value", &S::predetermined_value},
    {"totalizer decimal place", &S::totalizer_decimal_place},
    {"totalizer full scale count", &S::totalizer_full_scale_count},
    {"totalizer count cut off", &S::totalizer_count_cut_off},
    {"instrument type", &S::instrument_type},
    {"normal chart speed", &S::normal_chart_speed},
    {"fast chart speed", &S::fast_chart_speed},
};

constexpr int q420_first_valve_board = 4;
constexpr int q630_first_valve_board = 5;
constexpr int loop_break = 5;

// A sole input has "input type" and "broken sensor"; one of two has "input 1 type" and
// "input 1 broken sensor".
void Bind_input(Bindings& bindings, AnalogInput& input, const QString& prefix = {}) {
    const QString named = prefix.isEmpty() ? "input " : prefix;
    bindings.Bind(named + "configuration", input.input_configuration);
    bindings.Bind(named + "type", input.input_type);
    bindings.Bind(named + "filter", input.input_filter);
    bindings.Bind(prefix + "lineariser type", input.lineariser_type);
    bindings.Bind(prefix + "lineariser units", input.lineariser_units);
    bindings.Bind(prefix + "broken sensor", input.broken_sensor);
    bindings.Bind(prefix + "fault detection level", input.fault_detection_level);
    bindings.Bind(prefix + "electrical range high", input.electrical_range_high);
    bindings.Bind(prefix + "electrical range low", input.electrical_range_low);
    bindings.Bind(prefix + "engineering range high", input.engineering_range_high);
    bindings.Bind(prefix + "engineering range low", input.engineering_range_low);
    bindings.Bind(prefix + "number of decimal places", input.number_of_decimal_places);
}

void Bind_two_pens(Bindings& bindings, SmallStore& store) {
    for (int number = 1; number <= store.pen_input.count; ++number)
        Bind_input(bindings, store.pen_input[number], QString("input %1 ").arg(number));
    bindings.Bind_each("pen %1 range high", store.pen_range_high);
    bindings.Bind_each("pen %1 range low", store.pen_range_low);
    bindings.Bind("configuration password", store.configuration_password);
}

void Bind_second_pass(Bindings& bindings, SmallStore& store, const Model& model) {
    constexpr auto late = Carriage::second_pass;
    if (!model.Is(ModelIndex::q480)) {
        bindings.Bind("specific gravity", store.specific_gravity, late);
        bindings.Bind("volume constant", store.volume_constant, late);
    }
    bindings.Bind("config password", store.configuration_password, late);
    bindings.Bind_each("breakpoint x%1", store.breakpoint_x, store.breakpoint_x.count, late);
    bindings.Bind_each("breakpoint y%1", store.breakpoint_y, store.breakpoint_y.count, late);
}

}  // namespace

void Bind_small_params(Bindings& bindings, SmallStore& store, const Model& model) {
    for (const auto& [name, record] : option_lists)
        bindings.Bind(name, store.*record);
    for (const auto& [name, record] : numbers)
        bindings.Bind(name, store.*record);

    bindings.Bind_each("relay %1 function", store.relay_function);
    bindings.Bind_each("alarm %1 type", store.alarm_type);
    bindings.Bind_each("alarm %1 trip value", store.alarm_trip_value);
    bindings.Bind_each("alarm hyst cust%1", store.alarm_custom_hysteresis);
    bindings.Bind_each("fixed setpoint %1", store.fixed_setpoint);

    using enum ModelIndex;
    if (model.Is(to420))
        Bind_two_pens(bindings, store);
    else
        Bind_input(bindings, store);
    if (model.Is(y470, y480, q480))
        Bind_second_pass(bindings, store, model);
}

bool Valve_board_fitted(const SmallStore& store, const Model& model) {
    const int board = store.option_board.value;
    return (model.Is(ModelIndex::q420) && board >= q420_first_valve_board) ||
           (model.Is(ModelIndex::q630) && board >= q630_first_valve_board);
}

int Electrical_places(const AnalogInput& input) {
    return input.input_type.Is(InputType::resistance) ? 1 : 2;
}

int Retransmission_places(const SmallStore& store) {
    const int input = store.analog_output_function.value;
    return store.pen_input.Has(input) ? store.pen_input[input].number_of_decimal_places.value : 0;
}

bool Has_rate_alarms(const Model& model) {
    return model.Is(ModelIndex::y470, ModelIndex::y480, ModelIndex::q480);
}

bool Is_rate_alarm(const SmallStore& store, const Model& model, int alarm) {
    return Has_rate_alarms(model) && store.alarm_type[alarm].value > last_process_alarm;
}

bool Is_loop_break_alarm(const SmallStore& store, const Model& model, int alarm) {
    return model.Is(ModelIndex::q420, ModelIndex::q630) && store.alarm_type[alarm].Is(loop_break);
}

int Alarm_input_places(const SmallStore& store, const Model& model, int alarm) {
    if (!model.Is(ModelIndex::to420))
        return store.number_of_decimal_places.value;
    const int input = store.alarm_type[alarm].value <= last_process_alarm ? 1 : 2;
    return store.pen_input[input].number_of_decimal_places.value;
}

int Trip_places(const SmallStore& store, const Model& model, int alarm) {
    if (Is_loop_break_alarm(store, model, alarm))
        return 0;
    return Is_rate_alarm(store, model, alarm) ? 1 : Alarm_input_places(store, model, alarm);
}

}  // namespace quillon
