#include "pages/small/control_rules.h"

#include "pages/small/hardware_rules.h"

namespace quillon {
namespace {

bool On_switched_output(const SmallStore& store, OutputFunction function) {
    const auto has_it = [function](const EnumParam& output) { return output.Is(function); };
    return std::ranges::any_of(store.relay_function, has_it) || has_it(store.logic_output_function);
}

bool Heat_output_fitted(const SmallStore& store) {
    return On_switched_output(store, OutputFunction::heat) ||
           store.analog_output_function.Is(AnalogFunction::heat);
}

bool Cool_output_fitted(const SmallStore& store) {
    return On_switched_output(store, OutputFunction::cool) ||
           store.analog_output_function.Is(AnalogFunction::cool);
}

}  // namespace

bool Heat_cycle_applies(const SmallStore& store) {
    return On_switched_output(store, OutputFunction::heat);
}

bool Cool_cycle_applies(const SmallStore& store) {
    return On_switched_output(store, OutputFunction::cool) && Heat_output_fitted(store);
}

bool Heats_and_cools(const SmallStore& store) {
    return Heat_output_fitted(store) && Cool_output_fitted(store);
}

bool Is_on_off(const NumParam& cycle_time) {
    return cycle_time.value == cycle_time.limlo;
}

bool On_off_hysteresis_applies(const SmallStore& store) {
    return (Heat_cycle_applies(store) && Is_on_off(store.cycle_heat_time)) ||
           (Cool_cycle_applies(store) && Is_on_off(store.cycle_cool_time));
}

}  // namespace quillon
