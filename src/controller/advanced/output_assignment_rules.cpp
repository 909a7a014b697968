#include "controller/advanced/output_assignment_rules.h"

#include <numeric>

#include "controller/basic/template_rules.h"

namespace quillon {

std::vector<int> Analog_output_source_map() {
    using enum AnalogSource;
    std::vector<int> map(static_cast<int>(feedforward_block) + 1);
    std::iota(map.begin(), map.end(), 0);
    for (const AnalogSource source : {bias_1, bias_2, cascade_setpoint})
        map.push_back(static_cast<int>(source));
    return map;
}

bool Relays_3_and_4_fitted(const ControllerStore& store) {
    using enum ControllerBoard;
    return store.option_board_type.Is(relays, relays_and_analog, complete);
}

bool Output_is_digital(const ControllerStore& store, const Model& model, int output) {
    if (output == 2 && model.Is(ModelIndex::q730, ModelIndex::q740))
        return false;
    return !store.output[output].type.Is(OutputSignal::analog);
}

namespace {

std::vector<int> Every_offset(const EnumParam& record) {
    std::vector<int> offsets(std::max(0, record.limhi - record.limlo + 1));
    std::iota(offsets.begin(), offsets.end(), 0);
    return offsets;
}

}  // namespace

bool Output_fitted(const ControllerStore& store, int output) {
    return output == 1 || Analog_board_fitted(store);
}

EnumParam& Output_source(ControllerStore& store, const Model& model, int output) {
    ControllerStore::Output& chosen = store.output[output];
    return Output_is_digital(store, model, output) ? chosen.digital_source : chosen.analog_source;
}

std::vector<int> Output_source_offsets(const ControllerStore& store, const Model& model,
                                       int output) {
    if (!Output_fitted(store, output))
        return {};
    if (!Output_is_digital(store, model, output))
        return Analog_output_source_map();
    return Every_offset(store.output[output].digital_source);
}

std::vector<int> Output_polarity_offsets(const ControllerStore& store, int output) {
    if (!Output_fitted(store, output))
        return {};
    return Every_offset(store.output[output].digital_polarity);
}

bool Relay_polarity_applies(const ControllerStore& store, int relay) {
    using enum DigitalSource;
    return !store.relay[relay].assignment.Is(control_output_1, control_output_2);
}

bool Output_range_applies(const ControllerStore& store, int output) {
    using enum AnalogSource;
    return Output_fitted(store, output) &&
           !store.output[output].analog_source.Is(control_output_1, control_output_2);
}

bool Relay_1_held(const ControllerStore& store) {
    return store.control_output_type.Is(ControlOutputType::relay);
}

bool Output_1_held(const ControllerStore& store) {
    return store.control_output_type.Is(ControlOutputType::digital);
}

void Hold_control_outputs(ControllerStore& store) {
    if (Relay_1_held(store))
        store.relay[1].assignment.Set(DigitalSource::control_output_1);
    if (Output_1_held(store)) {
        store.output[1].type.Set(OutputSignal::digital);
        store.output[1].digital_source.Set(DigitalSource::control_output_1);
    }
}

}  // namespace quillon
