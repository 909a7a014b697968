// What a pick on the Templates page writes into the store.

#include <optional>

#include "controller/basic/template_rules.h"

namespace quillon {
namespace {

using T = ControlTemplate;
using Type = ControlOutputType;
using Digital = DigitalSource;
using Source = std::optional<AnalogSource>;
using enum AnalogSource;

/// A record whose entry is left out keeps its value.
struct TemplateDefaults {
    ControlTemplate control_template;
    AnalogSource single_output = none;  ///< What drives the only control output.
    AnalogSource loop_output = none;    ///< What drives a valve, or heating and cooling.
    AnalogSource second_variable = none;
    Source remote_setpoint;
    Source block_1;
    Source ratio_2;
    Source cascade_setpoint;
    Source block_2;
    Source feedforward_input;
    Source disturbance;
    Source backup_master;
    std::optional<Digital> backup_selection;
    Digital manual_selection = Digital::none;
    std::optional<ControllerAlarmType> alarm_1;
    std::optional<SetpointMode> mode_1;
    std::optional<SetpointMode> mode_2;
    std::optional<SwitchFunction> switch_1;
    std::optional<SwitchFunction> switch_2;
};

constexpr auto local = SetpointMode::local_only;
constexpr auto remote = SetpointMode::local_or_remote;
constexpr auto switched = SwitchFunction::local_or_remote;
constexpr auto master_signal_low = ControllerAlarmType::low_input_2;

// clang-format off
constexpr TemplateDefaults single_loop_defaults{
    .control_template = T::single_loop, .single_output = master_pid, .loop_output = master_pid,
    .mode_1 = local};

constexpr TemplateDefaults cascade_defaults{
    .control_template = T::cascade, .single_output = slave_pid, .loop_output = slave_pid,
    .second_variable = input_2, .cascade_setpoint = ratio_bias_block_2, .block_2 = master_pid,
    .mode_1 = local, .mode_2 = remote, .switch_2 = switched};

constexpr TemplateDefaults Same_as(TemplateDefaults defaults, ControlTemplate control_template) {
    defaults.control_template = control_template;
    return defaults;
}

constexpr TemplateDefaults template_defaults[] = {
    single_loop_defaults,
    {.control_template = T::single_loop_remote, .single_output = master_pid,
     .loop_output = master_pid, .remote_setpoint = ratio_bias_block_1, .block_1 = input_2,
     .mode_1 = remote, .switch_1 = switched},

    {.control_template = T::auto_manual_low_signal, .single_output = process_variable_2,
     .second_variable = input_2, .manual_selection = Digital::alarm_1,
     .alarm_1 = master_signal_low},
    {.control_template = T::auto_manual_digital, .single_output = process_variable_2,
     .second_variable = input_2, .manual_selection = Digital::digital_input_1},

    {.control_template = T::backup_low_signal, .single_output = master_pid,
     .loop_output = master_pid, .backup_master = input_2, .backup_selection = Digital::alarm_1,
     .alarm_1 = master_signal_low, .mode_1 = local},
    {.control_template = T::backup_digital, .single_output = master_pid, .loop_output = master_pid,
     .backup_master = input_2, .backup_selection = Digital::digital_input_1, .mode_1 = local},

    {.control_template = T::indicator},
    {.control_template = T::manual_loader, .second_variable = input_2},

    {.control_template = T::feedforward, .single_output = feedforward_block,
     .loop_output = feedforward_block, .feedforward_input = master_pid, .disturbance = input_2,
     .mode_1 = local},
    {.control_template = T::feedforward_remote, .single_output = feedforward_block,
     .loop_output = feedforward_block, .remote_setpoint = ratio_bias_block_1, .block_1 = input_3,
     .feedforward_input = master_pid, .disturbance = input_2, .mode_1 = remote,
     .switch_1 = switched},

    cascade_defaults,
    {.control_template = T::cascade_remote, .single_output = slave_pid, .loop_output = slave_pid,
     .second_variable = input_2, .remote_setpoint = ratio_bias_block_1, .block_1 = input_3,
     .cascade_setpoint = ratio_bias_block_2, .block_2 = master_pid, .mode_2 = remote,
     .switch_1 = switched, .switch_2 = switched},
    {.control_template = T::cascade_feedforward, .single_output = slave_pid,
     .loop_output = feedforward_block, .second_variable = input_2,
     .cascade_setpoint = feedforward_block, .block_2 = master_pid,
     .feedforward_input = ratio_bias_block_2, .disturbance = input_3, .mode_1 = local,
     .mode_2 = remote, .switch_2 = switched},

    {.control_template = T::ratio_control, .single_output = master_pid, .loop_output = master_pid,
     .remote_setpoint = ratio_bias_block_1, .block_1 = input_2},
    {.control_template = T::ratio_control_remote, .single_output = master_pid,
     .loop_output = master_pid, .remote_setpoint = ratio_bias_block_1, .block_1 = input_2,
     .ratio_2 = input_3, .switch_1 = switched},

    {.control_template = T::ratio_station, .single_output = ratio_bias_block_1, .block_1 = input_2},
    {.control_template = T::ratio_station_remote, .single_output = ratio_bias_block_1,
     .block_1 = input_2, .ratio_2 = input_3, .switch_1 = switched},

    Same_as(single_loop_defaults, T::profile_single_loop),
    Same_as(cascade_defaults, T::profile_cascade),
};
// clang-format on

/// An output is digital if it has a digital source.
struct OutputUse {
    AnalogSource analog = none;
    Digital digital = Digital::none;
};

struct OutputTypeDefaults {
    ControlOutputType type;
    OutputUse output_1;
    OutputUse output_2;
    std::array<Digital, 2> control_relays{};  ///< The relays left over take the alarms in turn.
};

constexpr Digital heat = Digital::control_output_1;
constexpr Digital cool = Digital::control_output_2;
constexpr std::array valve{Digital::open_valve, Digital::close_valve};

// clang-format off
constexpr OutputTypeDefaults output_type_defaults[] = {
    {Type::none,                   {process_variable_1}, {process_variable_2}},
    {Type::analog,                 {control_output_1},   {process_variable_1}},
    {Type::relay,                  {process_variable_1}, {control_setpoint},   {heat}},
    {Type::digital,                {.digital = heat},    {process_variable_1}},
    {Type::valve_with_feedback,    {process_variable_1}, {control_setpoint},   valve},
    {Type::valve_without_feedback, {process_variable_1}, {control_setpoint},   valve},
    {Type::relay_relay,            {process_variable_1}, {control_setpoint},   {heat, cool}},
    {Type::relay_digital,          {.digital = cool},    {process_variable_1}, {heat}},
    {Type::digital_relay,          {.digital = heat},    {process_variable_1}, {cool}},
    {Type::digital_digital,        {.digital = heat},    {.digital = cool}},
    {Type::analog_relay,           {control_output_1},   {process_variable_1}, {cool}},
    {Type::analog_digital,         {control_output_1},   {.digital = cool}},
    {Type::analog_analog,          {control_output_1},   {control_output_2}},
};
// clang-format on

constexpr int hundred_percent = 1000;

const TemplateDefaults* Defaults_of_template(const ControllerStore& store) {
    const auto* found = std::ranges::find(template_defaults, store.template_application.As<T>(),
                                          &TemplateDefaults::control_template);
    return found == std::end(template_defaults) ? nullptr : found;
}

template <typename Code>
void Set_if_given(EnumParam& record, std::optional<Code> code) {
    if (code)
        record.Set(*code);
}

void Set_control_outputs(ControllerStore& store, AnalogSource first, AnalogSource second,
                         AnalogSource third) {
    store.control_output_source[1].Set(first);
    store.control_output_source[2].Set(second);
    store.control_output_source[3].Set(third);
}

void Assign_single_output_source(ControllerStore& store) {
    if (const auto* defaults = Defaults_of_template(store))
        Set_control_outputs(store, defaults->single_output, none, none);
}

void Assign_valve_output_source(ControllerStore& store) {
    const auto* defaults = Defaults_of_template(store);
    Set_control_outputs(store, none, none, defaults ? defaults->loop_output : none);
}

void Assign_heat_cool_sources(ControllerStore& store) {
    const auto* defaults = Defaults_of_template(store);
    if (!defaults || defaults->control_template == T::cascade_feedforward)
        return;

    const EnumParam& action = Heat_cool_action(store);
    if (defaults->loop_output == none) {
        Set_control_outputs(store, none, none, none);
    } else if (action.Is(LoopAction::reverse_direct, LoopAction::direct_reverse)) {
        store.heat_cool_source.Set(defaults->loop_output);
        Set_control_outputs(store, heat_demand, cool_demand, none);
    } else if (action.Is(LoopAction::reverse_reverse, LoopAction::direct_direct)) {
        store.heat_cool_source.Set(control_output_3);
        Set_control_outputs(store, none, none, defaults->loop_output);
    }
}

void Assign_relays(ControllerStore& store, const OutputTypeDefaults& defaults) {
    auto control_relays = defaults.control_relays;
    // A station's first relay chooses whose signal reaches the actuator.
    if (defaults.type == Type::analog) {
        if (store.template_application.Is(T::auto_manual_low_signal, T::auto_manual_digital))
            control_relays = {Digital::manual_mode};
        if (store.template_application.Is(T::backup_low_signal, T::backup_digital))
            control_relays = {Digital::local_control};
    }

    int relay = 1;
    for (const Digital source : control_relays) {
        if (source != Digital::none)
            store.relay[relay++].assignment.Set(source);
    }
    for (const Digital source :
         {Digital::alarm_1, Digital::alarm_2, Digital::alarm_3, Digital::alarm_4}) {
        if (store.relay.Has(relay))
            store.relay[relay++].assignment.Set(source);
    }
}

void Assign_output(ControllerStore::Output& output, OutputUse use) {
    output.type.Set(use.digital == Digital::none ? OutputSignal::analog : OutputSignal::digital);
    output.digital_source.Set(use.digital);
    output.analog_source.Set(use.analog);
    if (output.analog_source.Is(control_output_1, control_output_2)) {
        output.rtx_high.value = hundred_percent;
        output.rtx_low.value = 0;
    }
}

}  // namespace

void Apply_template_defaults(ControllerStore& store) {
    const auto* defaults = Defaults_of_template(store);
    if (!defaults)
        return;

    store.process_variable_source[1].Set(input_1);
    store.process_variable_source[2].Set(defaults->second_variable);
    store.auto_manual_selection_source.Set(defaults->manual_selection);
    Set_if_given(store.remote_setpoint_1_source, defaults->remote_setpoint);
    Set_if_given(store.ratio_bias_block_source[1], defaults->block_1);
    Set_if_given(store.ratio_source[2], defaults->ratio_2);
    Set_if_given(store.cascade_setpoint_source, defaults->cascade_setpoint);
    Set_if_given(store.ratio_bias_block_source[2], defaults->block_2);
    Set_if_given(store.feed_forward_input_source, defaults->feedforward_input);
    Set_if_given(store.feed_forward_disturbance_variable, defaults->disturbance);
    Set_if_given(store.analog_backup_master_source, defaults->backup_master);
    Set_if_given(store.analog_backup_selection_source, defaults->backup_selection);
    Set_if_given(store.alarm[1].type, defaults->alarm_1);
    Set_if_given(store.setpoint_mode_config[1], defaults->mode_1);
    Set_if_given(store.setpoint_mode_config[2], defaults->mode_2);
    Set_if_given(store.local_remote_switch_function[1], defaults->switch_1);
    Set_if_given(store.local_remote_switch_function[2], defaults->switch_2);

    store.control_output_type.Set(Type::analog);
    Apply_output_type_defaults(store);
}

void Apply_output_type_defaults(ControllerStore& store) {
    const EnumParam& type = store.control_output_type;
    const auto* defaults =
        std::ranges::find(output_type_defaults, type.As<Type>(), &OutputTypeDefaults::type);
    if (defaults == std::end(output_type_defaults))
        return;

    Assign_relays(store, *defaults);
    Assign_output(store.output[1], defaults->output_1);
    Assign_output(store.output[2], defaults->output_2);

    if (Heats_and_cools(store)) {
        Heat_cool_action(store).Set(LoopAction::reverse_direct);
        Assign_heat_cool_sources(store);
        return;
    }

    store.control_action.Set(LoopAction::reverse);
    store.slave_control_action.Set(LoopAction::reverse);
    if (type.Is(Type::analog, Type::relay, Type::digital)) {
        Assign_single_output_source(store);
    } else if (type.Is(Type::valve_with_feedback)) {
        store.position_feedback_source.Set(input_3);
        Assign_valve_output_source(store);
    }
}

void Apply_control_action(ControllerStore& store) {
    if (Heats_and_cools(store))
        Assign_heat_cool_sources(store);
}

void Apply_slave_control_action(ControllerStore& store) {
    if (Heats_and_cools(store) && Has_slave_loop(store))
        Assign_heat_cool_sources(store);
}

}  // namespace quillon
