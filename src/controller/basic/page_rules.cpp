#include "controller/basic/page_rules.h"

#include "controller/basic/template_rules.h"

namespace quillon {
namespace {

using enum ControlTemplate;

enum KeyFunction {
    key_disabled,
    local_or_remote,
    two_local,
    three_local,
    four_local,
    local_or_cascade,
    cascade_two_local,
    cascade_three_local,
    cascade_four_local,
};

}  // namespace

QString Controller_product_code(const ControllerStore& store) {
    return (store.advanced_configuration ? "Q865/0" : "Q861/0") +
           QString::number(store.option_board_type.value) + "**";
}

bool Uses_ratio_and_bias(const ControllerStore& store) {
    const EnumParam& chosen = store.template_application;
    return chosen.Is(single_loop_remote, feedforward_remote, cascade_remote) ||
           chosen.As<ControlTemplate>() >= ratio_control;
}

bool Uses_feedforward(const ControllerStore& store) {
    return store.template_application.Is(feedforward, feedforward_remote, cascade_feedforward);
}

bool Ramp_soak_possible(const ControllerStore& store) {
    const auto chosen = store.template_application.As<ControlTemplate>();
    return store.template_application.Is(single_loop, single_loop_remote, backup_low_signal,
                                         backup_digital) ||
           (chosen >= feedforward && chosen <= ratio_station_remote);
}

void Disable_impossible_ramp_soak(ControllerStore& store) {
    if (!Ramp_soak_possible(store))
        store.profile.enable.Set(Enabling::disabled);
}

bool Profile_codes_apply(const ControllerStore& store, const Model& model) {
    return model.Is(ModelIndex::q740) ||
           (model.Is(ModelIndex::q730) && store.profile.enable.Is(Enabling::enabled));
}

bool Output_1_limit_applies(const ControllerStore& store) {
    return Heats_and_cools(store) &&
           store.control_output_type.As<ControlOutputType>() <= ControlOutputType::analog_analog;
}

// By the master's action, with every template: a cascade's slave action does not open them.
bool Output_2_high_limit_applies(const ControllerStore& store) {
    return store.control_action.Is(LoopAction::reverse_direct, LoopAction::direct_reverse);
}

bool Output_2_low_limit_applies(const ControllerStore& store) {
    return store.control_action.Is(LoopAction::reverse_reverse, LoopAction::direct_direct);
}

Limits Output_2_start_limits(const ControllerStore& store) {
    return {store.heat_cool_output_start[2].limlo, store.heat_cool_output_start[1].value};
}

void Hold_output_2_start(ControllerStore& store) {
    int& start = store.heat_cool_output_start[2].value;
    if (Heats_and_cools(store))
        start = Output_2_start_limits(store).Limit(start);
}

std::vector<int> Build_loc_rem_key_map(const ControllerStore& store) {
    const EnumParam& chosen = store.template_application;
    if (chosen.As<ControlTemplate>() < single_loop ||
        chosen.As<ControlTemplate>() > profile_cascade)
        return {};

    std::vector<int> functions{key_disabled};
    if (!Loc_rem_key_applies(store))
        return functions;

    const bool remote_ratio = chosen.Is(ratio_control_remote, ratio_station_remote);
    if (remote_ratio || chosen.Is(single_loop_remote, backup_low_signal, backup_digital,
                                  feedforward_remote, cascade_remote))
        functions.push_back(local_or_remote);
    if (!remote_ratio)
        functions.insert(functions.end(), {two_local, three_local, four_local});
    if (Has_slave_loop(store)) {
        functions.insert(functions.end(), {local_or_cascade, cascade_two_local, cascade_three_local,
                                           cascade_four_local});
    }
    return functions;
}

bool Loc_rem_key_applies(const ControllerStore& store) {
    return !store.template_application.Is(auto_manual_low_signal, auto_manual_digital, indicator,
                                          manual_loader, ratio_control, ratio_station);
}

}  // namespace quillon
