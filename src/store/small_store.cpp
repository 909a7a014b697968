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
    {"input configuration", &S::input_configuration},
    {"input type", &S::input_type},
    {"lineariser type", &S::lineariser_type},
    {"lineariser units", &S::lineariser_units},
    {"broken sensor", &S::broken_sensor},
    {"input filter", &S::input_filter},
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
};

constexpr NamedRecord<NumParam> numbers[] = {
    {"fault detection level", &S::fault_detection_level},
    {"electrical range high", &S::electrical_range_high},
    {"electrical range low", &S::electrical_range_low},
    {"engineering range high", &S::engineering_range_high},
    {"engineering range low", &S::engineering_range_low},
    {"number of decimal places", &S::number_of_decimal_places},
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
};

constexpr int q420_first_valve_board = 4;
constexpr int q630_first_valve_board = 5;

}  // namespace

void Bind_small_params(Bindings& bindings, SmallStore& store, const Model& /*model*/) {
    for (const auto& [name, record] : option_lists)
        bindings.Bind(name, store.*record);
    for (const auto& [name, record] : numbers)
        bindings.Bind(name, store.*record);

    bindings.Bind_each("relay %1 function", store.relay_function);
    bindings.Bind_each("alarm %1 type", store.alarm_type);
    bindings.Bind_each("alarm %1 trip value", store.alarm_trip_value);
    bindings.Bind_each("alarm hyst cust%1", store.alarm_custom_hysteresis);
    bindings.Bind_each("fixed setpoint %1", store.fixed_setpoint);
}

bool Valve_board_fitted(const SmallStore& store, const Model& model) {
    const int board = store.option_board.value;
    return (model.Is(ModelIndex::q420) && board >= q420_first_valve_board) ||
           (model.Is(ModelIndex::q630) && board >= q630_first_valve_board);
}

}  // namespace quillon
