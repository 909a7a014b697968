#include "pages/small/hardware_rules.h"

#include <span>

namespace quillon {
namespace {

using enum ModelIndex;
using enum OutputFunction;
using A = AnalogFunction;

// The free assignment of the Q420, Q470 and Q480, and its packed code. A Q630 goes by the same two
// numbers, although there they stand for presets.
constexpr int own_remote_range_assignment = 6;
constexpr int own_remote_range_code = 11;

struct Preset {
    OutputFunction relay_1, relay_2, relay_3, logic;
    AnalogFunction analog;
};

// For the assignments from 1 on.
// clang-format off
constexpr Preset controller_presets[] = {
    {heat,        alarm_1,     alarm_2, heat,        A::process_variable},
    {alarm_1,     alarm_2,     unused,  unused,      A::heat},
    {heat,        cool,        alarm_1, heat,        A::process_variable},
    {cool,        alarm_1,     alarm_2, cool,        A::heat},
    {alarm_1,     alarm_2,     unused,  heat,        A::process_variable},
    {open_valve,  close_valve, alarm_1, unused,      A::process_variable},  // Q630 only
};
constexpr Preset totaliser_presets[] = {
    {alarm_1,     alarm_2,     alarm_3, wrap_pulse,  A::process_variable},
    {alarm_1,     alarm_2,     alarm_3, count_pulse, A::process_variable},
    {wrap_pulse,  alarm_1,     alarm_2, count_pulse, A::process_variable},
    {count_pulse, alarm_1,     alarm_2, wrap_pulse,  A::process_variable},
    {alarm_1,     alarm_2,     alarm_3, wrap_pulse,  A::average},
};
constexpr Preset level_presets[] = {
    {alarm_1,     alarm_2,     alarm_3, any_alarm,   A::process_variable},
    {alarm_1,     alarm_2,     alarm_3, any_alarm,   A::average},
    {},  // Free
    totaliser_presets[3],
    totaliser_presets[4],
};
// clang-format on

std::span<const Preset> Presets_of(const Model& model) {
    if (model.Is(q420, q630))
        return controller_presets;
    if (model.Is(q470, q480))
        return totaliser_presets;
    return level_presets;
}

// The code counts this many assignments at 50 Hz, the same again at 60 Hz, then the free one.
int Packed_presets(const Model& model) {
    return model.Is(q630) ? 6 : model.Is(y470, y480) ? 2 : 5;
}

}  // namespace

std::vector<int> Relay_function_map(const Model& model) {
    if (model.Is(q420))
        return {0, 1, 2, 4, 5, 6, 7, 8, 9, 10};
    if (model.Is(q630))
        return {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 13, 14};
    if (model.Is(q470, q480))
        return {0, 1, 2, 3, 11, 12};
    return {0, 1, 2, 3, 13};
}

std::vector<int> Analog_function_map(const Model& model) {
    if (model.Is(q420, q630))
        return {0, 1, 2, 3, 4};
    if (model.Is(q470, q480))
        return {0, 1, 5, 6, 7};
    return {0, 1, 5, 6, 7, 8};
}

void Unpack_hardware_code(SmallStore& store, const Model& model) {
    const int presets = Packed_presets(model);
    const int code = store.hardware_code.value;
    store.hardware_assignment.value = code > 2 * presets ? presets + 1
                                      : code > presets   ? code - presets
                                                         : code;
}

void Pack_hardware_code(SmallStore& store, const Model& model) {
    const int presets = Packed_presets(model);
    const int assignment = store.hardware_assignment.value;
    store.hardware_code.value =
        assignment + presets * (assignment > presets ? 1 : store.mains_filter.value);
}

bool Outputs_free(const SmallStore& store, const Model& model) {
    const EnumParam& assignment = store.hardware_assignment;
    return assignment.Is(Packed_presets(model) + 1) ||
           (model.Is(y470, y480) && assignment.value == std::ssize(level_presets) + 1);
}

void Apply_hardware_assignment(SmallStore& store, const Model& model) {
    const std::span<const Preset> presets = Presets_of(model);
    const int assignment = store.hardware_assignment.value;
    if (Outputs_free(store, model) || assignment < 1 || assignment > std::ssize(presets))
        return;

    const Preset& preset = presets[assignment - 1];
    store.relay_function[1].Set(preset.relay_1);
    store.relay_function[2].Set(preset.relay_2);
    store.relay_function[3].Set(preset.relay_3);
    store.logic_output_function.Set(preset.logic);
    store.analog_output_function.Set(preset.analog);
}

bool Retransmission_range_applies(const SmallStore& store, const Model& model) {
    const EnumParam& function = store.analog_output_function;
    return model.Is(q420) ? function.Is(A::process_variable, A::setpoint) : !function.Is(A::none);
}

void Copy_range_to_remote_setpoint(SmallStore& store) {
    if (store.hardware_assignment.Is(own_remote_range_assignment))
        return;
    store.remote_setpoint_range_high.value = store.engineering_range_high.value;
    store.remote_setpoint_range_low.value = store.engineering_range_low.value;
}

void Copy_range_high_to_remote_setpoint(SmallStore& store) {
    if (!store.hardware_code.Is(own_remote_range_code))
        store.remote_setpoint_range_high.value = store.engineering_range_high.value;
}

}  // namespace quillon
