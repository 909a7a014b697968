#include "pages/small/two_pen_rules.h"

namespace quillon {
namespace {

struct HardwarePreset {
    int configuration;
    int input_retransmitted;
    int mains_filter;
    int with_one_input;  ///< The configuration that stands in for it on a TO421.
};

constexpr HardwarePreset presets[] = {{1, 1, 0, 1}, {2, 2, 0, 1}, {3, 1, 1, 3}, {4, 2, 1, 3}};
constexpr int custom_configuration = 5;

bool Is_possible(const HardwarePreset& preset, const SmallStore& store) {
    return preset.input_retransmitted == 1 || Has_second_pen(store);
}

}  // namespace

bool Has_second_pen(const SmallStore& store) {
    return !store.instrument_type.Is(InstrumentType::to421);
}

std::vector<int> Hardware_configurations_offered(const SmallStore& store) {
    std::vector<int> codes;
    for (const HardwarePreset& preset : presets) {
        if (Is_possible(preset, store))
            codes.push_back(preset.configuration);
    }
    codes.push_back(custom_configuration);
    return codes;
}

void Apply_hardware_configuration(SmallStore& store) {
    EnumParam& configuration = store.hardware_configuration;
    const auto preset =
        std::ranges::find(presets, configuration.value, &HardwarePreset::configuration);
    if (preset == std::end(presets))
        return;
    const bool is_possible = Is_possible(*preset, store);
    if (!is_possible)
        configuration.Set(preset->with_one_input);
    store.analog_output_function.Set(is_possible ? preset->input_retransmitted : 1);
    store.mains_filter.Set(preset->mains_filter);
}

bool Has_custom_hardware(const SmallStore& store) {
    return store.hardware_configuration.Is(custom_configuration);
}

}  // namespace quillon
