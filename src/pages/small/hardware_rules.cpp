#include "pages/small/hardware_rules.h"

#include <span>

namespace quillon {
namespace {

using enum ModelIndex;

constexpr int no_option_board = 0;
constexpr int q630_retransmission_board = 4;
constexpr int own_remote_range_assignment = 6;

struct Preset {
    int relay_1, relay_2, relay_3, logic, analog;
};

// For the assignments from 1 on. The last is the Q630's alone.
constexpr Preset controller_presets[] = {
    {4, 1, 2, 4, 1}, {1, 2, 0, 0, 2}, {4, 5, 1, 4, 1},
    {5, 1, 2, 5, 2}, {1, 2, 0, 4, 1}, {13, 14, 1, 0, 1},
};
constexpr Preset totaliser_presets[] = {
    {1, 2, 3, 12, 1}, {1, 2, 3, 11, 1}, {12, 1, 2, 11, 1}, {11, 1, 2, 12, 1}, {1, 2, 3, 12, 5},
};
// The third assignment is the free one, so its row is never used.
constexpr Preset indicator_presets[] = {
    {1, 2, 3, 13, 1}, {1, 2, 3, 13, 5}, {}, {11, 1, 2, 12, 1}, {1, 2, 3, 12, 5},
};

std::span<const Preset> Presets_of(const Model& model) {
    if (model.Is(q420, q630))
        return controller_presets;
    if (model.Is(q470, q480))
        return totaliser_presets;
    return indicator_presets;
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
    return model.Is(y470, y480) ? assignment.Is(3, 6) : assignment.Is(Packed_presets(model) + 1);
}

void Apply_hardware_assignment(SmallStore& store, const Model& model) {
    const std::span<const Preset> presets = Presets_of(model);
    const int assignment = store.hardware_assignment.value;
    if (Outputs_free(store, model) || assignment < 1 || assignment > std::ssize(presets))
        return;

    const Preset& preset = presets[assignment - 1];
    store.relay_function[1].value = preset.relay_1;
    store.relay_function[2].value = preset.relay_2;
    store.relay_function[3].value = preset.relay_3;
    store.logic_output_function.value = preset.logic;
    store.analog_output_function.value = preset.analog;
}

void Copy_range_to_remote_setpoint(SmallStore& store) {
    if (store.hardware_assignment.Is(own_remote_range_assignment))
        return;
    store.remote_setpoint_range_high.value = store.engineering_range_high.value;
    store.remote_setpoint_range_low.value = store.engineering_range_low.value;
}

bool Relay_fitted(const SmallStore& store, const Model& model, int relay) {
    const EnumParam& board = store.option_board;
    if (relay == 1)
        return true;
    if (relay == 2)
        return !board.Is(no_option_board) || model.Is(q480);

    // The boards that carry a third relay.
    if (model.Is(y480))
        return board.Is(1);
    if (model.Is(q480))
        return board.Is(0, 2);
    return model.Is(q630) ? board.Is(2, 6, 7, 9, 10) : board.Is(2);
}

bool Second_retransmission_fitted(const SmallStore& store, const Model& model) {
    return model.Is(q630) && store.option_board.Is(q630_retransmission_board);
}

}  // namespace quillon
