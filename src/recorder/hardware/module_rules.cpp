#include "recorder/hardware/module_rules.h"

#include <numeric>

#include "store/recorder_codes.h"

namespace quillon {
namespace {

using enum ModuleValue;
using FieldTable = std::span<const ModuleField>;

constexpr int selected_output = 0;

// clang-format off
constexpr ModuleField tw630_relays[] = {
    {"Combo2", digital_source, 1, "Relay %1 source"}, {"Combo8",  polarity, 1, "Relay %1 polarity"},
    {"Combo3", digital_source, 2, "Relay %1 source"}, {"Combo9",  polarity, 2, "Relay %1 polarity"},
    {"Combo4", digital_source, 3, "Relay %1 source"}, {"Combo10", polarity, 3, "Relay %1 polarity"},
    {"Combo5", digital_source, 4, "Relay %1 source"}, {"Combo11", polarity, 4, "Relay %1 polarity"},
    {"Combo6", digital_source, 5, "Relay %1 source"}, {"Combo12", polarity, 5, "Relay %1 polarity"},
    {"Combo7", digital_source, 6, "Relay %1 source"}, {"Combo13", polarity, 6, "Relay %1 polarity"},
};
constexpr FieldTable three_relay_fields = FieldTable(tw630_relays).first(6);

constexpr ModuleField tw630_outputs[] = {
    {"Combo14", digital_source, selected_output, "Digital o/p %1 source"},
    {"Combo15", polarity,       selected_output, "Digital o/p %1 polarity"},
    {"Combo3",  analog_source,  1, "Analog o/p %1 source"},
    {"Text2",   eng_high,       1, "Analog o/p %1 eng high"},
    {"Text3",   eng_low,        1, "Analog o/p %1 eng low"},
    {"Text4",   ma_high,        1, "Analog o/p %1 mA high"},
    {"Text5",   ma_low,         1, "Analog o/p %1 mA low"},
    {"Combo9",  analog_source,  2, "Analog o/p %1 source"},
    {"Text6",   eng_high,       2, "Analog o/p %1 eng high"},
    {"Text7",   eng_low,        2, "Analog o/p %1 eng low"},
    {"Text8",   ma_high,        2, "Analog o/p %1 mA high"},
    {"Text9",   ma_low,         2, "Analog o/p %1 mA low"},
};

constexpr ModuleField tw630_serial[] = {
    {"Combo2", serial_type,     0, "Serial type"},
    {"Text1",  serial_identity, 0, "Serial identity"},
    {"Combo4", baud_rate,       0, "Serial baud rate"},
    {"Combo5", parity,          0, "Serial parity"},
};

constexpr ModuleField tw420_analog_outputs[] = {
    {"Combo2", analog_source, 1, "Output %1 source"},
    {"Text1",  ma_high,       1, "Current High"},
    {"Text2",  ma_low,        1, "Current Low"},
    {"Combo3", analog_source, 2, "Output %1 source"},
    {"Text3",  ma_high,       2, "Current High"},
    {"Text4",  ma_low,        2, "Current Low"},
    {"Combo4", analog_source, 3, "Output %1 source"},
    {"Text5",  ma_high,       3, "Current High"},
    {"Text6",  ma_low,        3, "Current Low"},
};

constexpr ModuleField tw420_relays_and_analog[] = {
    {"Combo2", digital_source, 1, "Relay %1 source"},
    {"Combo8", polarity,       1, "Relay %1 polarity"},
    {"Combo3", digital_source, 2, "Relay %1 source"},
    {"Combo9", polarity,       2, "Relay %1 polarity"},
    {"Combo4", analog_source,  3, "Output %1 source"},
    {"Text5",  ma_high,        3, "Current High"},
    {"Text6",  ma_low,         3, "Current Low"},
};

constexpr ModuleField tw420_digital_io[] = {
    {"Combo2", digital_source, 1, "Dig I/0 %1 source"}, {"Combo8",  polarity, 1, "Dig I/0 %1 polarity"},
    {"Combo3", digital_source, 2, "Dig I/0 %1 source"}, {"Combo9",  polarity, 2, "Dig I/0 %1 polarity"},
    {"Combo4", digital_source, 3, "Dig I/0 %1 source"}, {"Combo10", polarity, 3, "Dig I/0 %1 polarity"},
};

constexpr ModuleField tw420_serial[] = {
    {"Combo5",  serial_type},
    {"Combo6",  baud_rate},
    {"Combo7",  block_check},
    {"Combo11", parity},
    {"Text7",   serial_identity},
};
// clang-format on

FieldTable Tw630_fields(char position, Tw630Module type) {
    switch (type) {
        case Tw630Module::three_relays:
            return three_relay_fields;
        case Tw630Module::six_relays:
            return tw630_relays;
        case Tw630Module::analog_and_digital:
            return tw630_outputs;
        case Tw630Module::serial:
            return position == 'g' ? tw630_serial : FieldTable();
        default:
            return {};
    }
}

FieldTable Tw420_fields(char position, Tw420Module type) {
    switch (type) {
        case Tw420Module::relays:
            return three_relay_fields;
        case Tw420Module::analog_outputs:
            return tw420_analog_outputs;
        case Tw420Module::relays_and_analog:
            return tw420_relays_and_analog;
        case Tw420Module::digital_io:
            return tw420_digital_io;
        case Tw420Module::serial:
            return position == 'f' ? tw420_serial : FieldTable();
        default:
            return {};
    }
}

const ModuleField* Find(FieldTable fields, const QString& editor) {
    const auto field = std::ranges::find(fields, editor, &ModuleField::editor);
    return field == fields.end() ? nullptr : &*field;
}

}  // namespace

FieldTable FittedModule::Fields() const {
    const EnumParam& type = records().type;
    return is_tw420() ? Tw420_fields(position_, type.As<Tw420Module>())
                      : Tw630_fields(position_, type.As<Tw630Module>());
}

ModuleField FittedModule::Field_of(const QString& editor) const {
    const ModuleField* listed = Find(Fields(), editor);
    if (!listed)
        Throw_out_of_range();
    ModuleField field = *listed;
    if (field.output == selected_output)
        field.output = digital_output_;
    return field;
}

QString FittedModule::Notice() const {
    const EnumParam& type = records().type;
    if (type.Is(Tw630Module::none, Tw420Module::none))
        return "None";
    if (!is_tw420())
        return type.Is(Tw630Module::transmitter_supply) ? "TX PSU" : "";

    const auto module = type.As<Tw420Module>();
    if (!Fields().empty() || module < Tw420Module::none || module > Tw420Module::six_inputs)
        return "";
    return module < Tw420Module::one_input ? "Invalid" : "Analog Input";
}

bool FittedModule::Selects_digital_output() const {
    return !is_tw420() && records().type.Is(Tw630Module::analog_and_digital);
}

bool FittedModule::Uses(const QString& editor) const {
    const ModuleField* field = Find(Fields(), editor);
    return field && (field->value != block_check || store_.serial_type.Is(SerialType::ascii));
}

QString FittedModule::Caption_of(const QString& editor) const {
    const ModuleField field = Field_of(editor);
    if (!field.caption)
        return field.value == serial_identity ? Number_of(editor).name : Choice_of(editor).name;
    // Spelt as it is, since translations are looked up by their English.
    if (position_ == 'g' && field.value == eng_high && field.output == 2)
        return "Analog o/p 2 engi high";
    return QString(field.caption).replace("%1", QString::number(field.output));
}

EnumParam& FittedModule::Choice_of(const QString& editor) const {
    switch (const ModuleField field = Field_of(editor); field.value) {
        case digital_source:
            return records().relay[field.output].source;
        case polarity:
            return records().relay[field.output].polarity;
        case analog_source:
            return records().analog_output[field.output].source;
        case serial_type:
            return store_.serial_type;
        case baud_rate:
            return store_.serial_baud_rate;
        case block_check:
            return store_.block_check_character;
        case parity:
            return store_.serial_parity;
        default:
            Throw_out_of_range();
    }
}

SourceMap FittedModule::Offsets_of(const QString& editor) const {
    const ModuleValue value = Field_of(editor).value;
    if (value == digital_source) {
        const bool gives_pulses =
            is_tw420() && (position_ == 'd' || records().type.Is(Tw420Module::relays));
        return gives_pulses ? Module_output_source_map(store_, model_)
                            : Digital_source_map(store_, model_);
    }
    if (value == analog_source)
        return Analog_output_source_map(store_, model_);

    const EnumParam& record = Choice_of(editor);
    SourceMap all(std::max(0, record.limhi - record.limlo + 1));
    std::iota(all.begin(), all.end(), 0);
    return all;
}

NumParam& FittedModule::Number_of(const QString& editor) const {
    switch (const ModuleField field = Field_of(editor); field.value) {
        case eng_high:
            return records().analog_output[field.output].eng_high;
        case eng_low:
            return records().analog_output[field.output].eng_low;
        case ma_high:
            return records().analog_output[field.output].ma_high;
        case ma_low:
            return records().analog_output[field.output].ma_low;
        case serial_identity:
            return store_.serial_identity;
        default:
            Throw_out_of_range();
    }
}

int FittedModule::Places_of(const QString& editor) const {
    const ModuleField field = Field_of(editor);
    if (field.value == serial_identity)
        return 0;
    if (field.value == ma_high || field.value == ma_low)
        return 1;
    return Range_decimal_places(store_, model_, records().analog_output[field.output].source);
}

bool FittedModule::Number_is_enabled(const QString& editor) const {
    const ModuleField field = Field_of(editor);
    return is_tw420() || field.value == serial_identity ||
           !records().analog_output[field.output].source.Is(no_source);
}

}  // namespace quillon
