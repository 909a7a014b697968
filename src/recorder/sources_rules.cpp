#include "recorder/sources_rules.h"

#include "store/recorder_codes.h"

namespace quillon {
namespace {

/// Consecutive option codes. Their texts are in data/databases/recorder/sources.sql.
struct Codes {
    int first;
    int count;

    constexpr Codes First(int wanted) const { return {first, wanted}; }
    /// The run of the same length that lies `runs` further on.
    constexpr Codes Moved(int runs) const { return {first + runs * count, count}; }
};

namespace tw630 {
constexpr Codes channels{1, 24};
constexpr Codes maths_blocks{first_maths_signal, 8};
constexpr Codes constants{33, 16};

constexpr Codes group_a_digital_inputs{1, 2};
constexpr Codes module_e_signals{9, 12};
constexpr Codes alarms_and_chart_states{45, 68};
constexpr Codes serial_signals{113, 8};
constexpr Codes input_failures{121, 24};
constexpr Codes maths_failures{145, 8};
constexpr Codes instrument_states{153, 10};
constexpr Codes totalisers_logic_and_timers{163, 38};
}  // namespace tw630

namespace tw420 {
constexpr Codes maths_blocks{1, tw420_maths_blocks};

constexpr Codes alarms_logic_and_states{1, 29};
constexpr Codes module_b_digital_inputs{30, 3};
constexpr Codes input_failures{48, 12};
constexpr Codes totalisers_and_power{60, 7};
constexpr Codes count_pulses{67, 6};
}  // namespace tw420

void Append(SourceMap& map, Codes codes) {
    for (int code = codes.first; code < codes.first + codes.count; ++code)
        map.push_back(code);
}

SourceMap Tw630_channel_sources(const RecorderStore& store) {
    SourceMap map{no_source};
    Append(map, tw630::channels.First(Tw630_channel_count(store)));
    return map;
}

SourceMap Tw630_digital_sources(const RecorderStore& store, const Model& model) {
    const bool advanced = model.Is(ModelIndex::bz630);
    SourceMap map{no_source};

    for (const int channel : Fitted_channels(store, model)) {
        if (channel % channels_per_group == 1)
            Append(map, tw630::group_a_digital_inputs.Moved(channel / channels_per_group));
    }
    for (const char position : {'e', 'f', 'g'}) {
        if (store.Module_at(position).type.Is(Tw630Module::analog_and_digital))
            Append(map, tw630::module_e_signals.Moved(position - 'e'));
    }
    Append(map, tw630::alarms_and_chart_states);
    Append(map, tw630::serial_signals);
    Append(map, tw630::input_failures.First(Tw630_channel_count(store)));
    if (advanced)
        Append(map, tw630::maths_failures);
    Append(map, tw630::instrument_states);
    if (advanced)
        Append(map, tw630::totalisers_logic_and_timers);
    return map;
}

SourceMap Tw420_digital_sources(const RecorderStore& store, const Model& model) {
    SourceMap map{no_source};
    Append(map, tw420::alarms_logic_and_states);
    for (char position = 'b'; position <= 'g'; ++position) {
        if (store.Module_at(position).type.Is(Tw420Module::digital_io))
            Append(map, tw420::module_b_digital_inputs.Moved(position - 'b'));
    }
    for (const int channel : Fitted_channels(store, model))
        map.push_back(tw420::input_failures.first + channel - 1);
    Append(map, tw420::totalisers_and_power);
    return map;
}

SourceMap Codes_of(std::same_as<RecorderInput> auto... types) {
    return {static_cast<int>(types)...};
}

}  // namespace

SourceMap Analog_source_map(const RecorderStore& store, const Model& model) {
    if (!model.Is(ModelIndex::tw420)) {
        SourceMap map = Tw630_channel_sources(store);
        if (model.Is(ModelIndex::bz630))
            Append(map, tw630::maths_blocks);
        return map;
    }

    SourceMap map{no_source};
    if (model.recorder_variant == RecorderVariant::a)
        Append(map, tw420::maths_blocks);
    for (const int channel : Fitted_channels(store, model))
        map.push_back(Source_of_signal(model, channel));
    return map;
}

SourceMap Analog_source_map_shifted(const RecorderStore& store, const Model& model) {
    SourceMap map = Analog_source_map(store, model);
    std::erase(map, no_source);
    return map;
}

SourceMap Analog_output_source_map(const RecorderStore& store, const Model& model) {
    return model.Is(ModelIndex::tw420) ? Analog_source_map(store, model)
                                       : Tw630_channel_sources(store);
}

SourceMap Maths_source_map(const RecorderStore& store, const Model& model) {
    if (model.Is(ModelIndex::tw420))
        return Analog_source_map(store, model);

    SourceMap map = Tw630_channel_sources(store);
    Append(map, tw630::maths_blocks);
    Append(map, tw630::constants);
    return map;
}

SourceMap Input_type_map(const RecorderStore& store, const Model& model) {
    using enum RecorderInput;
    if (!model.Is(ModelIndex::tw420) && store.input_isolation.value != 0)
        return Codes_of(off, millivolts, milliamps, thermocouple);
    return Codes_of(off, millivolts, milliamps, volts, resistance, thermocouple, rtd);
}

SourceMap Digital_source_map(const RecorderStore& store, const Model& model) {
    return model.Is(ModelIndex::tw420) ? Tw420_digital_sources(store, model)
                                       : Tw630_digital_sources(store, model);
}

SourceMap Module_output_source_map(const RecorderStore& store, const Model& model) {
    SourceMap map = Digital_source_map(store, model);
    if (model.Is(ModelIndex::tw420))
        Append(map, tw420::count_pulses);
    return map;
}

}  // namespace quillon
