#include "recorder/channels/inputs_rules.h"

#include <utility>

#include "store/recorder_codes.h"

namespace quillon {

QString Channel_title(int channel) {
    return "Analog Input " + Signal_name(channel);
}

int Nearest_fitted_channel(const RecorderStore& store, const Model& model, int channel) {
    int nearest = 1;
    for (const int fitted : Fitted_channels(store, model)) {
        if (fitted <= channel)
            nearest = fitted;
    }
    return nearest;
}

void Keep_first_channel_on(RecorderStore& store) {
    if (!Channel_is_on(store, 1))
        store.input_type[1].Set(RecorderInput::millivolts);
}

bool Channel_is_on(const RecorderStore& store, int channel) {
    return !store.input_type[channel].Is(RecorderInput::off);
}

bool Has_electrical_range(const RecorderStore& store, int channel) {
    return !store.input_type[channel].Is(RecorderInput::thermocouple, RecorderInput::rtd);
}

bool Has_lineariser_units(const RecorderStore& store, int channel) {
    const auto lineariser = store.lineariser_type[channel].As<RecorderLineariser>();
    return lineariser >= RecorderLineariser::first_temperature &&
           lineariser <= RecorderLineariser::last_temperature;
}

void Copy_channel(RecorderStore& store, int source, int destination) {
    const auto copy_but_for_name = [=](auto& records) {
        auto copy = records[source];
        copy.name = records[destination].name;
        records[destination] = std::move(copy);
    };
    copy_but_for_name(store.input_type);
    copy_but_for_name(store.lineariser_type);
    copy_but_for_name(store.electrical_range_high);
    copy_but_for_name(store.electrical_range_low);
    copy_but_for_name(store.electrical_decimal_places);
    copy_but_for_name(store.engineering_range_high);
    copy_but_for_name(store.engineering_range_low);
    copy_but_for_name(store.engineering_decimal_places);
    copy_but_for_name(store.engineering_units);
    copy_but_for_name(store.channel_tag);
    copy_but_for_name(store.broken_sensor_drive);
    copy_but_for_name(store.broken_sensor_level);
    copy_but_for_name(store.filter_time);
}

}  // namespace quillon
