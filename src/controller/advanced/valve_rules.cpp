#include "controller/advanced/valve_rules.h"

namespace quillon {
namespace {

constexpr int percent_places = 1;
constexpr Limits percent_deadband{0, 1000};

}  // namespace

bool Valve_fitted(const ControllerStore& store) {
    using enum ControlOutputType;
    return store.control_output_type.Is(valve_with_feedback, valve_without_feedback);
}

bool Valve_has_feedback(const ControllerStore& store) {
    return store.control_output_type.Is(ControlOutputType::valve_with_feedback);
}

int Valve_deadband_places(const ControllerStore& store) {
    if (store.control_output_type.Is(ControlOutputType::valve_without_feedback))
        return store.input[1].engineering_dp.value;
    return percent_places;
}

Limits Valve_deadband_limits(const ControllerStore& store) {
    return Valve_has_feedback(store) ? percent_deadband : store.valve_deadband.limits();
}

}  // namespace quillon
