#include "controller/basic/input_rules.h"

#include <numeric>
#include <optional>

#include "controller/basic/template_rules.h"

namespace quillon {
namespace {

enum class Signal {
    type_b = 1,
    type_t = 9,
    pt100,
    milliamps_0_to_20,
    milliamps_4_to_20,
    volts_0_to_5,
    volts_1_to_5,
    millivolts_0_to_50,
    square_root,
    power_3_2,
    power_5_2,
    resistance_feedback = 20,
    custom = 22,
};

enum class Sensor { millivolts = 1, milliamps, volts, rtd = 5, thermocouple, last_offered = 20 };

/// The thermocouples' curves have the codes of their signals.
enum class Curve { none, pt100 = 10, square_root, power_3_2, power_5_2 };

enum class Units { none, degrees_c };

struct ElectricalRange {
    int low;
    int high;
    int places;
};

/// What is left out keeps its value.
struct StandardSignal {
    Signal signal;
    Sensor sensor;
    std::optional<Curve> curve;
    std::optional<ElectricalRange> range;
};

constexpr ElectricalRange no_range{0, 0, 1};
constexpr ElectricalRange live_zero{400, 2000, 2};
constexpr int standard_fault_level = 10;
constexpr int millivolt_input = 2;
constexpr int optional_input = 3;

// clang-format off
constexpr StandardSignal standard_signals[] = {
    {Signal::pt100,              Sensor::rtd,        Curve::pt100,       no_range},
    {Signal::milliamps_0_to_20,  Sensor::milliamps,  Curve::none,        {{0, 200, 1}}},
    {Signal::milliamps_4_to_20,  Sensor::milliamps,  Curve::none,        live_zero},
    {Signal::volts_0_to_5,       Sensor::volts,      Curve::none,        {{0, 50, 1}}},
    {Signal::volts_1_to_5,       Sensor::volts,      Curve::none,        {{10, 50, 1}}},
    {Signal::millivolts_0_to_50, Sensor::millivolts, std::nullopt,       {{0, 500, 1}}},
    {Signal::square_root,        Sensor::milliamps,  Curve::square_root, live_zero},
    {Signal::power_3_2,          Sensor::milliamps,  Curve::power_3_2,   live_zero},
    {Signal::power_5_2,          Sensor::milliamps,  Curve::power_5_2,   live_zero},
};
// clang-format on

StandardSignal Standard_signal_of(const ControllerInput& input) {
    const auto signal = input.configuration.As<Signal>();
    if (signal >= Signal::type_b && signal <= Signal::type_t)
        return {signal, Sensor::thermocouple, input.configuration.As<Curve>(), no_range};

    const auto* found = std::ranges::find(standard_signals, signal, &StandardSignal::signal);
    if (found != std::end(standard_signals))
        return *found;
    return {signal, Sensor::millivolts, std::nullopt, std::nullopt};
}

bool Is_custom_temperature_sensor(const ControllerInput& input) {
    return input.configuration.Is(Signal::custom) &&
           input.type.Is(Sensor::rtd, Sensor::thermocouple);
}

void Set_range(ControllerInput& input, ElectricalRange range) {
    input.electrical_low.value = range.low;
    input.electrical_high.value = range.high;
    input.electrical_dp.value = range.places;
}

void Apply_standard_signal(ControllerInput& input) {
    const StandardSignal standard = Standard_signal_of(input);
    input.type.Set(standard.sensor);
    if (standard.curve)
        input.lineariser_type.Set(*standard.curve);
    if (standard.range)
        Set_range(input, *standard.range);
    input.fault_detect.value = standard_fault_level;

    if (input.lineariser_type.Is(Curve::none))
        input.lineariser_units.Set(Units::none);
    else if (input.lineariser_units.Is(Units::none))
        input.lineariser_units.Set(Units::degrees_c);
}

bool Input_takes(int number, Signal signal) {
    if (signal == Signal::resistance_feedback)
        return number == optional_input;
    if (signal == Signal::pt100 || signal == Signal::volts_0_to_5 || signal == Signal::volts_1_to_5)
        return number != millivolt_input;
    return signal <= Signal::power_5_2 || signal == Signal::custom;
}

bool Input_takes(int number, Sensor sensor) {
    if (number != millivolt_input)
        return sensor >= Sensor::millivolts;
    return sensor == Sensor::millivolts || sensor == Sensor::milliamps ||
           sensor == Sensor::thermocouple;
}

template <typename Code>
std::vector<int> Codes_taken_by(int number, Code last) {
    std::vector<int> codes(static_cast<int>(last) + 1);
    std::iota(codes.begin(), codes.end(), 0);
    std::erase_if(codes, [=](int code) { return !Input_takes(number, static_cast<Code>(code)); });
    return codes;
}

}  // namespace

std::vector<int> Controller_input_configuration_map(int number) {
    return Codes_taken_by(number, Signal::custom);
}

std::vector<int> Controller_input_type_map(int number) {
    return Codes_taken_by(number, Sensor::last_offered);
}

bool Input_fitted(const ControllerStore& store, int number) {
    return number != optional_input || Analog_board_fitted(store);
}

bool Measures_valve_position(const ControllerStore& store, int number) {
    return number == optional_input &&
           store.input[number].configuration.Is(Signal::resistance_feedback);
}

bool Is_standard_signal(const ControllerInput& input) {
    return !input.configuration.Is(Signal::custom, Signal::resistance_feedback);
}

bool Type_can_be_chosen(const ControllerInput& input) {
    return input.configuration.Is(Signal::custom);
}

bool Units_can_be_chosen(const ControllerInput& input) {
    return !Is_standard_signal(input) || !input.lineariser_type.Is(Curve::none);
}

bool Electrical_range_can_be_chosen(const ControllerInput& input) {
    return !Is_standard_signal(input) && !Is_custom_temperature_sensor(input);
}

void Derive_from_input_configuration(ControllerStore& store, int number) {
    ControllerInput& input = store.input[number];
    if (Is_standard_signal(input))
        Apply_standard_signal(input);
    else if (Is_custom_temperature_sensor(input))
        Set_range(input, no_range);
    else if (Measures_valve_position(store, number))
        input.electrical_dp.value = 0;
}

}  // namespace quillon
