#include "controller/basic/template_rules.h"

namespace quillon {
namespace {

using enum ControlTemplate;
using Type = ControlOutputType;

/// The codes from `first` to `last` for which `is_offered` holds.
template <typename Code, typename Predicate>
std::vector<int> Codes(Code first, Code last, Predicate is_offered) {
    std::vector<int> codes;
    for (int code = static_cast<int>(first); code <= static_cast<int>(last); ++code) {
        if (is_offered(static_cast<Code>(code)))
            codes.push_back(code);
    }
    return codes;
}

template <typename Code>
std::vector<int> Codes(Code first, Code last) {
    return Codes(first, last, [](Code) { return true; });
}

bool Needs_analog_board(ControlTemplate chosen) {
    constexpr ControlTemplate with_third_input[] = {feedforward_remote, cascade_remote,
                                                    cascade_feedforward, ratio_control_remote,
                                                    ratio_station_remote};
    return std::ranges::count(with_third_input, chosen) > 0;
}

bool Template_allows(const EnumParam& chosen, Type type) {
    if (chosen.Is(auto_manual_low_signal, auto_manual_digital, backup_low_signal, backup_digital,
                  ratio_station, ratio_station_remote))
        return type == Type::analog;
    if (chosen.Is(indicator, manual_loader))
        return type == Type::none || type == Type::analog;
    // Position feedback takes the third input.
    if (type == Type::valve_with_feedback)
        return !Needs_analog_board(chosen.As<ControlTemplate>());
    if (type == Type::valve_without_feedback)
        return !chosen.Is(feedforward, feedforward_remote, cascade_feedforward);
    return true;
}

bool Hardware_allows(const ControllerStore& store, const Model& model, Type type) {
    if (type == Type::valve_with_feedback || type == Type::analog_analog)
        return Analog_board_fitted(store);
    // Only the Q860's second output can be digital.
    if (type == Type::digital_digital || type == Type::analog_digital)
        return Analog_board_fitted(store) && model.Is(ModelIndex::q860);
    return true;
}

// The Q740's cascade is not among them: its master action is treated as a single loop's.
bool Is_general_cascade(const ControllerStore& store) {
    return store.template_application.Is(cascade, cascade_remote, cascade_feedforward);
}

std::vector<int> Actions(bool for_heat_and_cool) {
    return for_heat_and_cool ? Codes(LoopAction::reverse_direct, LoopAction::direct_direct)
                             : Codes(LoopAction::reverse, LoopAction::direct);
}

}  // namespace

void Force_variant_and_option_board(ControllerStore& store) {
    store.advanced_configuration = true;
    store.option_board_type.Set(ControllerBoard::complete);
}

bool Analog_board_fitted(const ControllerStore& store) {
    return store.option_board_type.Is(ControllerBoard::relays_and_analog,
                                      ControllerBoard::complete);
}

bool Has_slave_loop(const ControllerStore& store) {
    return Is_general_cascade(store) || store.template_application.Is(profile_cascade);
}

bool Heats_and_cools(const ControllerStore& store) {
    return store.control_output_type.As<Type>() >= Type::relay_relay;
}

const EnumParam& Heat_cool_action(const ControllerStore& store) {
    return Has_slave_loop(store) ? store.slave_control_action : store.control_action;
}

EnumParam& Heat_cool_action(ControllerStore& store) {
    return Has_slave_loop(store) ? store.slave_control_action : store.control_action;
}

std::vector<int> Build_template_list(const ControllerStore& store, const Model& model) {
    if (model.Is(ModelIndex::q740))
        return Codes(profile_single_loop, profile_cascade);
    if (!store.advanced_configuration)
        return Codes(single_loop, manual_loader);
    return Codes(single_loop, ratio_station_remote, [&](ControlTemplate offered) {
        return Analog_board_fitted(store) || !Needs_analog_board(offered);
    });
}

std::vector<int> Build_output_type_list(const ControllerStore& store, const Model& model) {
    const auto chosen = store.template_application.As<ControlTemplate>();
    if (chosen < single_loop || chosen > profile_cascade)
        return {};
    return Codes(Type::none, Type::analog_analog, [&](Type type) {
        return Template_allows(store.template_application, type) &&
               Hardware_allows(store, model, type);
    });
}

const std::vector<int>& Offer_output_types(ControllerStore& store, const Model& model) {
    if (auto offered = Build_output_type_list(store, model); !offered.empty())
        store.output_types_offered = std::move(offered);
    return store.output_types_offered;
}

std::vector<int> Build_control_action_list(const ControllerStore& store) {
    return Actions(Heats_and_cools(store) && !Is_general_cascade(store));
}

std::vector<int> Build_slave_action_list(const ControllerStore& store) {
    return Actions(Heats_and_cools(store));
}

bool Control_action_applies(const ControllerStore& store, bool template_just_picked) {
    if (Is_general_cascade(store))
        return template_just_picked;
    return !store.template_application.Is(auto_manual_low_signal, auto_manual_digital, indicator,
                                          manual_loader, ratio_station, ratio_station_remote);
}

}  // namespace quillon
