#include "recorder/hardware/hardware_rules.h"

#include "store/recorder_codes.h"

namespace quillon {
namespace {

QString Tw630_module_letter(char position, Tw630Module type) {
    switch (type) {
        using enum Tw630Module;
        case none:
            return "0";
        case three_relays:
            return "3";
        case six_relays:
            return "6";
        case analog_and_digital:
            return "H";
        case transmitter_supply:
            return "T";
        case serial:
            return position == 'g' ? "S" : "";
    }
    return "";
}

QString Tw420_module_letter(char position, Tw420Module type) {
    switch (type) {
        using enum Tw420Module;
        case none:
            return "0";
        case relays:
            return "R";
        case analog_outputs:
            return "A";
        case relays_and_analog:
            return "C";
        case digital_io:
            return "B";
        case serial:
            return position == 'f' ? "S" : " ";
        case three_inputs:
            return position == 'b' ? "3" : " ";
        case six_inputs:
            return position == 'b' ? "6" : " ";
        default:
            return " ";
    }
}

QString Module_letters(const RecorderStore& store, const Model& model) {
    QString letters;
    for (const char position : Option_positions(model)) {
        const EnumParam& type = store.Module_at(position).type;
        letters += model.Is(ModelIndex::tw420)
                       ? Tw420_module_letter(position, type.As<Tw420Module>())
                       : Tw630_module_letter(position, type.As<Tw630Module>());
    }
    return letters;
}

QString Tw630_product_code(const RecorderStore& store, const Model& model) {
    const bool basic = model.Is(ModelIndex::bx630);
    const QString channels = tw630_channel_count_codes.Admit(store.channel_count_code.value)
                                 ? QString::asprintf("%02d", Tw630_channel_count(store))
                                 : "";
    const char* card = store.memory_card_option.value ? "M" : "0";
    return QString("TW630%1/%2%3/*%4%5/*1*")
        .arg(basic ? "B" : "A", channels, store.input_isolation.value ? "H" : "S",
             basic ? "*" : card, "0/" + Module_letters(store, model));
}

QString Tw420_product_code(const RecorderStore& store, const Model& model) {
    const int inputs = store.no_of_inputs.value;
    return QString("TW42%1%2/*%3/%4/*%5*")
        .arg(Limits{0, channels_per_group}.Admit(inputs) ? QString::number(inputs) : "",
             model.recorder_variant == RecorderVariant::b ? "B" : "A",
             store.memory_card_option.value ? "D" : "0", Module_letters(store, model),
             store.chart_type.Is(ChartType::roll) ? "1" : "2");
}

}  // namespace

std::string_view Option_positions(const Model& model) {
    return model.Is(ModelIndex::tw420) ? "bcdefg" : "efg";
}

bool Channel_count_is_offered(const Model& model, int code) {
    if (model.recorder_variant == RecorderVariant::b)
        return code == 3 || code == 6;  // A TW420's code is the count itself.
    return !model.Is(ModelIndex::bx630) || bx630_channel_count_codes.Admit(code);
}

bool Module_is_offered(const Model& model, char position, int type) {
    // A TW420's database gives each position its own limits.
    if (model.Is(ModelIndex::tw420))
        return true;

    const auto module = static_cast<Tw630Module>(type);
    if (module == Tw630Module::analog_and_digital)
        return model.Is(ModelIndex::bz630);
    return module == Tw630Module::serial ? position == 'g' : module < Tw630Module::serial;
}

bool Position_is_usable(const RecorderStore& store, const Model& model, char position) {
    using enum Tw420Module;
    if (!model.Is(ModelIndex::tw420))
        return true;

    const EnumParam& before = store.Module_at(position - 1).type;
    if (position == 'c')
        return before.Is(relays, analog_outputs, relays_and_analog, digital_io);
    return (position != 'e' && position != 'g') || !before.Is(none);
}

void Empty_unusable_positions(RecorderStore& store, const Model& model) {
    for (const char position : Option_positions(model)) {
        if (!Position_is_usable(store, model, position))
            store.Module_at(position).type.Set(Tw420Module::none);
    }
}

QString Product_code(const RecorderStore& store, const Model& model) {
    return model.Is(ModelIndex::tw420) ? Tw420_product_code(store, model)
                                       : Tw630_product_code(store, model);
}

}  // namespace quillon
