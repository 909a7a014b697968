#include "pages/small/input_rules.h"

#include "core/numbers.h"
#include "pages/small/board_rules.h"
#include "pages/small/hardware_rules.h"

namespace quillon {
namespace {

enum class BrokenSensor { no_action, downscale, upscale };
enum class Units { celsius, fahrenheit, none };

constexpr int preset_fault_detection_level = 10;
constexpr int level_custom_configuration = 3;
constexpr int ranged_breakpoints_assignment = 3;

struct Scale {
    int low;
    int high;
    int places;
};

struct TemperaturePreset {
    InputConfiguration configuration;
    InputType type;
    Lineariser lineariser;
    Scale celsius;
    Scale fahrenheit;
};

struct LinearPreset {
    InputConfiguration configuration;
    InputType type;
    Lineariser lineariser;
    Limits electrical_range;
};

using C = InputConfiguration;
using L = Lineariser;
using T = InputType;

// clang-format off
constexpr TemperaturePreset temperature_presets[] = {
    {C::type_b, T::thermocouple, L::type_b, { -180, 1800, 0}, {    0, 3270, 0}},
    {C::type_e, T::thermocouple, L::type_e, { -100,  900, 0}, { -140, 1650, 0}},
    {C::type_j, T::thermocouple, L::type_j, {-1000, 9000, 1}, { -140, 1650, 0}},
    {C::type_k, T::thermocouple, L::type_k, { -100, 1300, 0}, { -140, 1650, 0}},
    {C::type_n, T::thermocouple, L::type_n, { -200, 1300, 0}, { -325, 2350, 0}},
    {C::type_r, T::thermocouple, L::type_r, { -180, 1700, 0}, {    0, 3000, 0}},
    {C::type_s, T::thermocouple, L::type_s, { -180, 1700, 0}, {    0, 3000, 0}},
    {C::type_t, T::thermocouple, L::type_t, {-2500, 3000, 1}, {-4000, 5500, 1}},
    {C::pt100,  T::rtd,          L::pt100,  {-2000, 6000, 1}, { -320, 1100, 0}},
};

constexpr LinearPreset linear_presets[] = {
    {C::ma_0_20,             T::milliamps,  L::none,        {  0, 2000}},
    {C::ma_4_20,             T::milliamps,  L::none,        {400, 2000}},
    {C::v_0_5,               T::volts,      L::none,        {  0,  500}},
    {C::v_1_5,               T::volts,      L::none,        {100,  500}},
    {C::mv_0_50,             T::millivolts, L::none,        {  0, 5000}},
    {C::ma_4_20_square_root, T::milliamps,  L::square_root, {400, 2000}},
};
// clang-format on

constexpr std::pair<InputType, Limits> measurable[] = {
    {T::millivolts, {-8000, 8000}},
    {T::milliamps, {0, 9999}},
    {T::resistance, {0, 6400}},
    {T::volts, {-800, 800}},
};

constexpr Scale percent_scale{0, 1000, 1};

template <typename Preset, std::size_t Count>
const Preset* Find(const Preset (&presets)[Count], const AnalogInput& input) {
    const auto found =
        std::ranges::find(presets, input.input_configuration.As<C>(), &Preset::configuration);
    return found == std::end(presets) ? nullptr : found;
}

void Write_fixed_values(AnalogInput& input) {
    const auto write = [&input](const auto& preset, BrokenSensor action) {
        input.input_type.Set(preset.type);
        input.lineariser_type.Set(preset.lineariser);
        input.broken_sensor.Set(action);
        input.fault_detection_level.Set(preset_fault_detection_level);
    };
    if (const auto* temperature = Find(temperature_presets, input))
        write(*temperature, BrokenSensor::upscale);
    else if (const auto* linear = Find(linear_presets, input))
        write(*linear, BrokenSensor::no_action);
}

void Write_electrical_range(AnalogInput& input) {
    if (const auto* preset = Find(linear_presets, input)) {
        input.electrical_range_low.Set(preset->electrical_range.low);
        input.electrical_range_high.Set(preset->electrical_range.high);
    }
}

void Write_scale(AnalogInput& input, Scale scale) {
    input.engineering_range_low.Set(scale.low);
    input.engineering_range_high.Set(scale.high);
    input.number_of_decimal_places.Set(scale.places);
}

bool Is_thermocouple(Lineariser lineariser) {
    return lineariser >= L::type_b && lineariser <= L::type_t;
}

bool Sensor_implies_range(const AnalogInput& input) {
    return (input.input_type.Is(T::thermocouple) &&
            Is_thermocouple(input.lineariser_type.As<L>())) ||
           (input.input_type.Is(T::rtd) && input.lineariser_type.Is(L::pt100));
}

bool Input_2_is_restricted(const SmallStore& store) {
    return store.pen_input[1].input_configuration.As<C>() > C::type_t;
}

}  // namespace

bool Has_preset(const AnalogInput& input) {
    return Find(temperature_presets, input) || Has_linear_preset(input);
}

bool Has_linear_preset(const AnalogInput& input) {
    return Find(linear_presets, input) != nullptr;
}

bool Model_offers(const Model& model, Lineariser lineariser) {
    if (lineariser == L::custom)
        return Has_custom_lineariser(model);
    if (Measures_level(model))
        return lineariser == L::none || (lineariser >= L::square_root && lineariser < L::custom);
    return lineariser <= L::square_root;
}

void Apply_input_preset(SmallStore& store, const Model& model) {
    if (!Measures_level(model))
        Write_fixed_values(store);
}

void Choose_input_configuration(SmallStore& store, const Model& model,
                                std::optional<int> editable_range_places) {
    if (Measures_level(model))
        return;
    Choose_input_configuration_again(store, model, editable_range_places);
    Write_electrical_range(store);
    if (const auto* preset = Find(temperature_presets, store)) {
        Write_scale(store, store.lineariser_units.Is(Units::celsius) ? preset->celsius
                                                                     : preset->fahrenheit);
        Copy_range_to_remote_setpoint(store);
    }
}

void Choose_input_configuration_again(SmallStore& store, const Model& model,
                                      std::optional<int> editable_range_places) {
    if (Measures_level(model))
        return;
    Write_fixed_values(store);
    if (editable_range_places && Has_preset(store))
        Reenter_electrical_range(store, *editable_range_places);
}

void Limit_electrical_range(AnalogInput& input) {
    for (const auto& [type, limits] : measurable) {
        if (input.input_type.Is(type)) {
            input.electrical_range_low.Set_limits(limits);
            input.electrical_range_high.Set_limits(limits);
        }
    }
}

void Reenter_electrical_range(AnalogInput& input, int former_places) {
    Limit_electrical_range(input);
    for (NumParam* end : {&input.electrical_range_low, &input.electrical_range_high}) {
        end->Set(Raw_value_typed(Format_fixed(end->value, former_places), Electrical_places(input),
                                 end->limits()));
    }
}

bool Measures_level(const Model& model) {
    return model.Is(ModelIndex::y470, ModelIndex::y480);
}

bool Has_custom_lineariser(const Model& model) {
    return Measures_level(model) || model.Is(ModelIndex::q480);
}

bool Input_type_applies(const SmallStore& store, const Model& model) {
    return Measures_level(model) ? store.input_configuration.Is(level_custom_configuration)
                                 : !Has_preset(store);
}

// The lineariser is chosen with the input type, under the same configurations.
bool Lineariser_applies(const SmallStore& store, const Model& model) {
    return Input_type_applies(store, model);
}

bool Lineariser_units_apply(const SmallStore& store, const Model& model) {
    return !Measures_level(model) && !store.lineariser_type.Is(L::none, L::square_root);
}

bool Fault_handling_applies(const SmallStore& store, const Model& model) {
    return Measures_level(model) || !Has_preset(store);
}

bool Electrical_range_applies(const SmallStore& store, const Model& model) {
    if (Measures_level(model))
        return store.input_configuration.value >= level_custom_configuration;
    return store.input_configuration.As<C>() >= C::custom && !Sensor_implies_range(store);
}

bool Electrical_range_is_readable(const SmallStore& store, const Model& model) {
    if (Measures_level(model))
        return Electrical_range_applies(store, model);
    return store.input_configuration.As<C>() > C::pt100 || !Sensor_implies_range(store);
}

bool Breakpoints_apply(const SmallStore& store, const Model& model) {
    return store.lineariser_type.As<L>() >= (Measures_level(model) ? L::square_root : L::power_3_2);
}

bool Remote_setpoint_range_applies(const SmallStore& store, const Model& model) {
    return Remote_setpoint_fitted(store, model) &&
           (model.Is(ModelIndex::q630) || store.input_configuration.Is(C::custom));
}

void Widen_limits_with_ranges(SmallStore& store) {
    const auto widen = [](NumParam& record, Limits range) {
        record.Set_limits({std::min(record.limlo, range.low), std::max(record.limhi, range.high)});
    };
    for (NumParam* level : store.Profile_levels())
        widen(*level, store.Engineering_range());
    for (NumParam& y : store.breakpoint_y)
        widen(y, store.Engineering_range());
    for (NumParam& x : store.breakpoint_x)
        widen(x, store.Electrical_range());
}

void Set_breakpoint_limits(SmallStore& store, const Numbered<NumParam, 20>& unheld_x) {
    const bool holds_x = store.hardware_assignment.Is(ranged_breakpoints_assignment);
    for (int n = 1; n <= unheld_x.count; ++n) {
        store.breakpoint_x[n].Set_limits(holds_x ? store.Electrical_range() : unheld_x[n].limits());
        store.breakpoint_y[n].Set_limits(store.Engineering_range());
    }
}

void Apply_pen_input_preset(AnalogInput& input) {
    Write_fixed_values(input);
    Write_electrical_range(input);
}

void Choose_pen_input_configuration(AnalogInput& input) {
    if (!Has_preset(input))
        return;
    Apply_pen_input_preset(input);

    const EnumParam& configuration = input.input_configuration;
    const auto* temperature = Find(temperature_presets, input);
    if (!configuration.Is(C::ma_4_20))
        Write_scale(input, temperature ? temperature->celsius : percent_scale);
    if (!configuration.Is(C::type_k, C::type_s, C::v_0_5))
        input.lineariser_units.Set(temperature ? Units::celsius : Units::none);
}

void Restrict_input_2(SmallStore& store, int input_shown) {
    AnalogInput& input = store.pen_input[2];
    const bool is_restricted = Input_2_is_restricted(store);
    input.input_configuration.limlo = static_cast<int>(is_restricted ? C::pt100 : C::type_b);
    if (!is_restricted || input_shown != 2)
        return;

    input.input_configuration.Set_limited(input.input_configuration.value);
    if (Is_thermocouple(input.lineariser_type.As<L>())) {
        input.lineariser_type.Set(L::pt100);
        input.input_type.Set(T::rtd);
    }
}

bool Pen_input_offers(const SmallStore& store, int input, Lineariser lineariser) {
    return input != 2 || !Input_2_is_restricted(store) || !Is_thermocouple(lineariser);
}

}  // namespace quillon
