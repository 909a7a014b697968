#include "store/recorder_codes.h"

namespace quillon {
namespace {

int Channels_of_code(const RecorderStore& store, Limits codes) {
    return 3 * (codes.Limit(store.channel_count_code.value) + 1);
}

int Tw420_module_channel_count(const RecorderStore& store) {
    constexpr Limits input_modules{static_cast<int>(Tw420Module::one_input),
                                   static_cast<int>(Tw420Module::six_inputs)};
    const int type = store.Module_at('b').type.value;
    return input_modules.Admit(type) ? type - input_modules.low + 1 : 0;
}

}  // namespace

QString Signal_name(int signal) {
    if (signal >= first_maths_signal)
        return QString("M%1").arg(signal - first_maths_signal + 1);
    const QChar group('A' + (signal - 1) / channels_per_group);
    return group + QString::number((signal - 1) % channels_per_group + 1);
}

QChar Alarm_letter(int alarm) {
    constexpr QLatin1String letters("ABCDEFGHJKLMNPQRSTUVWXYZ");
    if (alarm < 1 || alarm > letters.size())
        Throw_out_of_range();
    return letters[alarm - 1];
}

int Tw630_channel_count(const RecorderStore& store) {
    return Channels_of_code(store, tw630_channel_count_codes);
}

std::vector<int> Fitted_channels(const RecorderStore& store, const Model& model) {
    std::vector<int> channels;
    const auto add = [&](int first, int count) {
        for (int channel = first; channel < first + count; ++channel)
            channels.push_back(channel);
    };

    if (model.Is(ModelIndex::tw420)) {
        add(1, std::min(store.no_of_inputs.value, channels_per_group));
        add(channels_per_group + 1, Tw420_module_channel_count(store));
    } else if (model.Is(ModelIndex::bx630)) {
        add(1, Channels_of_code(store, bx630_channel_count_codes));
    } else {
        add(1, Tw630_channel_count(store));
    }
    return channels;
}

int Source_of_signal(const Model& model, int signal) {
    if (!model.Is(ModelIndex::tw420))
        return signal;
    return signal >= first_maths_signal ? signal - first_maths_signal + 1
                                        : signal + tw420_maths_blocks;
}

std::optional<int> Source_decimal_places(const RecorderStore& store, const Model& model,
                                         int source) {
    // Channels come first, because on a TW420 they take the codes of the blocks that it lacks.
    for (int signal = 1; signal <= last_maths_signal; ++signal) {
        if (Source_of_signal(model, signal) != source)
            continue;
        return signal < first_maths_signal
                   ? store.engineering_decimal_places[signal].value
                   : store.maths_eng_dp[signal - first_maths_signal + 1].value;
    }
    return std::nullopt;
}

int Range_decimal_places(const RecorderStore& store, const Model& model, const EnumParam& source) {
    return Source_decimal_places(store, model, source.value)
        .value_or(store.engineering_decimal_places[1].value);
}

}  // namespace quillon
