#include "report/line_filters.h"

#include <array>

#include "store/recorder_codes.h"

namespace quillon {
namespace {

using LineFilter = void (*)(const RecorderStore& store, const QString& name, ReportLine& line);

/// Word 1, 2 ... of a name.
QString Word(const QString& name, int word) {
    return name.section(' ', word - 1, word - 1);
}

/// The whole number that a text starts with, or 0.
int Leading_integer(QStringView text) {
    qsizetype digits = 0;
    while (digits < text.size() && digits < 4 && text[digits].isDigit())
        ++digits;
    return text.first(digits).toInt();
}

int Number_at(const QString& name, qsizetype position) {
    return position < name.size() ? Leading_integer(QStringView(name).sliced(position)) : 0;
}

template <typename Item, int Count>
const Item* Item_of(const Numbered<Item, Count>& items, int number) {
    return items.Has(number) ? &items[number] : nullptr;
}

int Value_of(const EnumParam* record, int otherwise = -1) {
    return record ? record->value : otherwise;
}

// Input channels: those beyond the fitted count are dropped.

constexpr int channels_per_letter = 6;

int Channel_digit(const QString& name) {
    return name.size() > 1 && name[1].isDigit() ? name[1].digitValue() : 0;
}

void Tw630_channels(const RecorderStore& store, const QString& name, ReportLine& line) {
    constexpr Limits counted_codes{0, 6};
    const int code = store.channel_count_code.value;
    const int fitted = counted_codes.Admit(code) ? 3 * (code + 1) : 24;
    const int channel =
        static_cast<int>(QStringLiteral("ABCD").indexOf(name[0])) * channels_per_letter +
        Channel_digit(name);
    if (channel > fitted)
        line.printed = false;
}

void Tw420_channels_a(const RecorderStore& store, const QString& name, ReportLine& line) {
    const int fitted = store.no_of_inputs.value;
    if (fitted >= 1 && fitted <= channels_per_letter && Channel_digit(name) > fitted)
        line.printed = false;
}

void Tw420_channels_b(const RecorderStore& store, const QString& name, ReportLine& line) {
    const Limits input_modules{static_cast<int>(Tw420Module::one_input),
                               static_cast<int>(Tw420Module::six_inputs)};
    const int type = store.Module_at('b').type.value;
    if (!input_modules.Admit(type) || Channel_digit(name) > type - input_modules.low + 1)
        line.printed = false;
}

// Option modules

/// The rows of one position begin "mod e" or "module e"; `rest` is what follows that.
struct ModuleRow {
    char position = 0;
    QString rest;
    bool short_form = false;
};

ModuleRow Module_row(const QString& name) {
    for (const char* form : {"module ", "mod "}) {
        if (name.startsWith(form) && name.size() > qsizetype(strlen(form))) {
            const qsizetype at = strlen(form);
            return {name[at].toLatin1(), name.sliced(at + 1).trimmed(), form[3] == ' '};
        }
    }
    return {};
}

void Tw630_modules(const RecorderStore& store, const QString& name, ReportLine& line) {
    using enum Tw630Module;
    line.printed = false;
    const ModuleRow row = Module_row(name);
    if (row.position < 'e' || row.position > 'g' || row.short_form)
        return;
    const auto type = store.Module_at(row.position).type.As<Tw630Module>();
    const bool type_row = row.rest == "type";
    const bool relay = row.rest.startsWith("relay");
    const int relay_number = Number_at(row.rest, 6);

    switch (type) {
        case none:
        case transmitter_supply:
            line.printed = type_row;
            break;
        case three_relays:
            line.printed = type_row || (relay && relay_number >= 1 && relay_number <= 3);
            break;
        case six_relays:
            line.printed = type_row || relay;
            break;
        case analog_and_digital:
            line.printed = type_row || relay || row.rest.startsWith("analog");
            if (relay)
                line.label = QString("module %1 digop").arg(row.position) + name.sliced(14);
            break;
        case serial:
            line.printed = row.position == 'g' && (type_row || row.rest.startsWith("serial"));
            break;
    }
}

void Tw420_modules(const RecorderStore& store, const QString& name, ReportLine& line) {
    using enum Tw420Module;
    line.printed = false;
    if (name.startsWith("block")) {
        // The block check belongs to the ASCII protocol of the serial module in position F.
        line.printed =
            store.Module_at('f').type.Is(serial) && store.serial_type.Is(SerialType::ascii);
        return;
    }
    const ModuleRow row = Module_row(name);
    if (row.position < 'b' || row.position > 'g')
        return;
    const EnumParam& type = store.Module_at(row.position).type;
    const bool type_row = row.rest == "option type";
    const bool output = row.short_form && row.rest.startsWith("dig o/p ");
    const auto relabel_relays = [&] {
        line.label = QString("mod %1 rel o/p ").arg(row.position) + row.rest.sliced(8);
    };

    line.printed = type_row;
    if (type.Is(relays) && output) {
        line.printed = true;
        relabel_relays();
    } else if (type.Is(analog_outputs)) {
        line.printed = type_row || (!row.short_form && row.rest.startsWith("analog o/p"));
    } else if (type.Is(relays_and_analog)) {
        // Relays 1 and 2, and analog output 3.
        const bool first_two = output && row.rest.size() == 13 && Number_at(row.rest, 12) <= 2;
        const bool third_output =
            !row.short_form && row.rest.startsWith("analog o/p") && row.rest.endsWith(" 3");
        line.printed = type_row || first_two || third_output;
        if (first_two)
            relabel_relays();
    } else if (type.Is(digital_io)) {
        line.printed = type_row || output;
    } else if (type.Is(serial)) {
        line.printed = type_row || (row.position == 'f' && row.rest.startsWith("serial"));
    }
}

// Memory card: only the logged channels.

void Memory_card(const RecorderStore& store, const QString& name, ReportLine& line) {
    line.printed =
        !name.startsWith("mem chan src") || Number_at(name, 13) <= store.mem_channels.value;
}

// Frames: the items that the frame's type uses, captioned by page and frame.

int Frame_type(const RecorderStore& store, const FrameName& frame) {
    const auto* page = Item_of(store.frame_tp, frame.page);
    return page ? Value_of(Item_of(*page, frame.frame)) : -1;
}

void Caption_frame(const FrameName& frame, const QString& item, ReportLine& line) {
    line.label = QString("Page %1 frame %2 %3").arg(frame.page).arg(frame.frame).arg(item);
}

struct FrameItem {
    const char* item;
    const char* caption;
};

constexpr FrameItem tw630_frame_items[] = {
    {"tp", "type"},      {"sc1", "source 1"}, {"sc2", "source 2"},
    {"sc3", "source 3"}, {"on", "on source"}, {"off", "off source"},
};

// By frame type: off, value, bar graph, totaliser, digital state, three values.
const std::array<QStringList, 6> tw630_frame_uses{{
    {"tp"},
    {"tp", "sc1"},
    {"tp", "sc1"},
    {"tp", "sc1"},
    {"tp", "sc1", "on", "off"},
    {"tp", "sc1", "sc2", "sc3"},
}};

void Tw630_frames(const RecorderStore& store, const QString& name, ReportLine& line) {
    const FrameName frame = Frame_name(name);
    const int type = Frame_type(store, frame);
    line.printed = type >= 0 && type < int(tw630_frame_uses.size()) &&
                   tw630_frame_uses[type].contains(frame.item);
    const auto* item = std::ranges::find(tw630_frame_items, frame.item, &FrameItem::item);
    Caption_frame(frame, item == std::end(tw630_frame_items) ? "" : item->caption, line);
}

// By frame type: off, value, totaliser, digital state, pen values. The lower line and the
// totaliser id are never reported.
const std::array<QStringList, 5> tw420_frame_uses{{
    {"tp"},
    {"tp", "analog source"},
    {"tp", "analog source"},
    {"tp", "digital source", "on", "off"},
    {"tp", "sc1", "sc2", "sc3"},
}};

const char* Tw420_frame_caption(const QString& item, int type) {
    using enum Tw420Frame;
    if (item == "tp")
        return "type";
    if (item == "analog source" && type == int(totaliser))
        return "totaliser";
    return item.endsWith("source") ? "source" : "";
}

void Tw420_frames(const RecorderStore& store, const QString& name, ReportLine& line) {
    const FrameName frame = Frame_name(name);
    const int type = Frame_type(store, frame);
    line.printed = type >= 0 && type < int(tw420_frame_uses.size()) &&
                   tw420_frame_uses[type].contains(frame.item);
    Caption_frame(frame, Tw420_frame_caption(frame.item, type), line);
}

// Traces and their trends, events, zones and colours, by the trace's function.

void Tw420_pens(const RecorderStore& store, const QString& name, ReportLine& line) {
    using enum TraceFunction;
    const int function = Value_of(Item_of(store.trace_function, Leading_integer(Word(name, 2))));
    line.printed = (function >= 0 && function <= 2 && name.startsWith("trace")) ||
                   (function == int(trend) && name.startsWith("trend")) ||
                   (function == int(event) && name.startsWith("event"));
}

void Tw630_pens_zones(const RecorderStore& store, const QString& name, ReportLine& line) {
    using enum TraceFunction;
    const int number = Leading_integer(Word(name, 2));
    const int function = Value_of(Item_of(store.trace_function, number));
    const bool used = function >= 0 && function <= 2;
    const bool drawn = function == int(trend) || function == int(event);
    const QString third = Word(name, 3);

    if (name.startsWith("zone") && third.startsWith("num")) {
        line.printed = drawn;
        line.label = QString("trace %1 zone number").arg(number);
    } else if (name.startsWith("zone")) {
        line.printed = used && (third.startsWith("lef") || third.startsWith("rig"));
    } else {
        line.printed = (used && name.startsWith("trace")) ||
                       (function == int(trend) && name.startsWith("trend")) ||
                       (function == int(event) && name.startsWith("event")) ||
                       (drawn && (name.startsWith("pri") || name.startsWith("sec")));
    }
}

// Totalisers

void Tw630_totalisers(const RecorderStore& store, const QString& name, ReportLine& line) {
    using enum TotaliserType;
    if (name.startsWith("tot print")) {
        line.printed = true;
        return;
    }
    const int type = Value_of(Item_of(store.totalizer_type, Leading_integer(Word(name, 2))));
    const QString third = Word(name, 3);
    const QString fourth = Word(name, 4);
    switch (type) {
        case int(off):
            line.printed = name.startsWith("totalizer") && !third.startsWith("ana") &&
                           !third.startsWith("dig");
            break;
        case int(analog):
            line.printed = !third.startsWith("dig");
            break;
        case int(digital):
            line.printed = !third.startsWith("ana") && fourth != "rate" && fourth != "off";
            break;
        default:
            line.printed = false;
    }
}

void Tw420_totalisers(const RecorderStore& store, const QString& name, ReportLine& line) {
    const int number = Number_at(name, 4);
    const int totaliser = number >= 1 && number <= 6 ? number : 1;
    const bool counting = !store.totalizer_ana_source[totaliser].Is(no_source);
    const QString count = name.mid(6, 6);

    if (name.startsWith("tot print") || name.mid(6, 9) == "print pen")
        line.printed = true;
    else if (!counting)
        line.printed = name.startsWith("totalizer");
    else  // a preset or predetermined count is shown whole on its ten-million line
        line.printed = (count != "predet" && count != "preset") || name.mid(13, 7) == "ten mil";
}

// Maths blocks of the BX630 and BZ630: the rows that the block's function uses.

/// What a maths row holds, by its words after "maths n".
QString Tw630_maths_part(const QString& name) {
    QString w3 = Word(name, 3), w4 = Word(name, 4), w5 = Word(name, 5), w6 = Word(name, 6);
    if (Word(name, 2) == "constant")
        return "constant";
    if (w3 == "operand")
        return "operand " + w4;
    if (w3 == "mass" && w4 == "ref")
        return w5 == "dp" ? "mass ref dp" : "mass ref";
    if (w3 == "mass" && w4 == "pres" && w5 == "ref" && w6 == "dp")
        return "mass pres ref dp";
    if (w3 == "mass" && w4 == "scale")
        return w6 == "dp" ? "mass scale dp" : "mass scale";
    if (w3 == "pres" && w4 == "ref")
        return "pres ref";
    if (w3 == "f")
        return "f " + w4;
    return w3;
}

struct MathsUse {
    const char* part;
    const char* caption = nullptr;  ///< Follows "maths n".
};

using MathsUses = std::vector<MathsUse>;

/// By function: off, equation (every row but those of the other functions), humidity, mass flow
/// (linear and root), f value, time average, maximum and minimum.
const MathsUses& Tw630_maths_uses(int function) {
    static const MathsUses shared{{"eng"}, {"units"}, {"function"}, {"tag"}, {"constant"}};
    const auto with = [](MathsUses own) {
        own.insert(own.begin(), shared.begin(), shared.end());
        return own;
    };
    static const MathsUses mass_flow = with({{"mass ref"},
                                             {"mass ref dp"},
                                             {"mass pres ref dp"},
                                             {"mass scale"},
                                             {"mass scale dp"},
                                             {"pres ref"},
                                             {"operand 1", " input A source"},
                                             {"operand 2", " temp source"},
                                             {"operand 3", " pressure source"}});
    static const std::vector<MathsUses> by_function{
        {{"function"}, {"constant"}},
        {},
        with({{"operand 1", " wet bulb source"}, {"operand 2", " dry bulb source"}}),
        mass_flow,
        mass_flow,
        // As its page shows it: the scaling constant is the target temperature, the reference
        // the Z factor, and the start and reset sources count and reset.
        with({{"operand 1", " temp input source"},
              {"mass scale", " target temp"},
              {"mass scale dp", " target temp dp's"},
              {"mass ref", " Z factor"},
              {"mass ref dp", " Z factor dp's"},
              {"f start", " count source"},
              {"f reset", " reset source"}}),
        with({{"operand 1", " time average source"},
              {"mass scale", " time average time"},
              {"f start", " time average reset source"}}),
        with({{"operand 1", " max val source"}, {"f start", " max val reset source"}}),
        with({{"operand 1", " min val source"}, {"f start", " min val reset source"}}),
    };
    static const MathsUses unknown{{"eng"}, {"units"}, {"function"}, {"constant"}};
    return function >= 0 && function < int(by_function.size()) ? by_function[function] : unknown;
}

void Tw630_maths(const RecorderStore& store, const QString& name, ReportLine& line) {
    const int block = Leading_integer(Word(name, 2));
    const int function = block == 0 ? 0 : Value_of(Item_of(store.maths_function, block));
    const QString part = Tw630_maths_part(name);

    if (function == int(Tw630Maths::equation)) {
        const QString w3 = Word(name, 3);
        line.printed = w3 != "mass" && w3 != "pres" && w3 != "f";
        return;
    }
    const MathsUses& uses = Tw630_maths_uses(function);
    const auto use = std::ranges::find_if(uses, [&](const MathsUse& u) { return part == u.part; });
    line.printed = use != uses.end();
    if (line.printed && use->caption)
        line.label = QString("maths %1").arg(block) + use->caption;
}

// Maths blocks of the TW420

void Tw420_maths(const RecorderStore& store, const QString& name, ReportLine& line) {
    using enum Tw420Maths;
    line.printed = false;
    const int block = name.size() > 6 ? name[6].digitValue() : 0;
    if (block < 1 || block > tw420_maths_blocks)
        return;  // the constants, which no TW420 block reads
    const int function = store.maths_function[block].value;
    const QString part = name.sliced(8);
    const auto caption = [&](const char* text) {
        line.label = QString("Maths %1").arg(block) + text;
    };
    const auto& inputs = store.tw420_maths_input[block];

    if (function == int(off)) {
        line.printed = part == "function";
    } else if (function >= int(first_arithmetic) && function <= int(last_arithmetic)) {
        line.printed = part == "function";
        for (int input = 1; input <= 3; ++input) {
            const QString constant = QString("constant %1").arg(QChar('a' + input - 1));
            const int type = inputs[input].type.value;
            if (type == int(MathsInputType::source) && part == QString("operand %1").arg(input))
                line.printed = true;
            if (type == int(MathsInputType::constant) && part.startsWith(constant))
                line.printed = part != constant + " dp";
            if (input == 3 && type > int(MathsInputType::source))
                line.printed = true;
        }
    } else if (function == int(mass_flow_linear) || function == int(mass_flow_root)) {
        line.printed = true;
        if (part == "operand 1")
            caption(" Input a source");
        else if (part == "operand 2")
            caption(" Temp source");
        else if (part == "operand 3")
            caption(" Pressure Input");
        else if (part.startsWith("scaling const/"))
            caption(" scaling const");
        else if (part.startsWith("temp ref/"))
            caption(" ref temp");
        else
            line.printed =
                part == "function" || part == "pres ref" || part.startsWith("temperature");
    } else if (function == int(humidity)) {
        line.printed = true;
        if (part.startsWith("input a"))
            caption(" Wet bulb type");
        else if (part.startsWith("input b"))
            caption(" Dry bulb type");
        else if (part == "operand 1" && inputs[1].type.Is(MathsInputType::source))
            caption(" wet bulb source");
        else if (part == "operand 2" && inputs[2].type.Is(MathsInputType::source))
            caption(" dry bulb source");
        else
            line.printed = part == "function";
    } else if (function == int(f_value)) {
        line.printed = true;
        if (part == "operand 1")
            caption(" temp i/p source");
        else if (part == "constant b")
            caption(" target temp");
        else if (part == "constant c")
            caption(" Z factor");
        else
            line.printed = part == "function" || part.startsWith("f ");
    }
}

// Logic equations end at their first end operator or element.

void Tw630_logic(const RecorderStore& store, const QString& name, ReportLine& line) {
    line.printed = false;
    const auto* operators = Item_of(store.log_operator, Leading_integer(Word(name, 2)));
    const QString kind = Word(name, 3);
    const int position = Word(name, 4).toInt();
    if (!operators || (kind != "operand" && kind != "operator") || position < 1 || position > 5)
        return;
    line.printed = true;
    for (int before = 1; before < position; ++before)
        line.printed = line.printed && (*operators)[before].value > end_operator;
}

void Tw420_logic(const RecorderStore& store, const QString& name, ReportLine& line) {
    const int equation = Number_at(name, 6);
    const auto* elements = Item_of(store.logic_element, equation);
    const int last = Number_at(name, equation < 10 ? 16 : 17);
    line.printed = elements != nullptr;
    for (int element = 1; line.printed && element <= std::min(last, 16); ++element) {
        const EnumParam& value = (*elements)[element];
        line.printed = !value.Is(no_source, end_element);
    }
}

void Drop(const RecorderStore&, const QString&, ReportLine& line) {
    line.printed = false;
}

struct FilterRule {
    std::array<const char*, 3> prefixes;  ///< Any of them, compared with case.
    LineFilter filter;
};

// Every rule whose prefix matches runs, in this order.
constexpr FilterRule tw630_rules[] = {
    {{"A", "B", "C"}, Tw630_channels},
    {{"D"}, Tw630_channels},
    {{"mod"}, Tw630_modules},
    {{"mem"}, Memory_card},
    {{"frame"}, Tw630_frames},
    {{"trace", "trend", "event"}, Tw630_pens_zones},
    {{"zone", "primary", "secondary"}, Tw630_pens_zones},
    {{"tot"}, Tw630_totalisers},
    {{"maths"}, Tw630_maths},
    {{"log"}, Tw630_logic},
    {{"datalogg"}, Drop},
    {{"mod "}, Drop},
};

constexpr FilterRule tw420_rules[] = {
    {{"A"}, Tw420_channels_a},
    {{"B"}, Tw420_channels_b},
    {{"mod", "block"}, Tw420_modules},
    {{"mem"}, Memory_card},
    {{"frame"}, Tw420_frames},
    {{"trace", "trend", "event"}, Tw420_pens},
    {{"tot"}, Tw420_totalisers},
    {{"maths"}, Tw420_maths},
    {{"log"}, Tw420_logic},
};

template <std::size_t Count>
void Run_rules(const FilterRule (&rules)[Count], const RecorderStore& store, const QString& name,
               ReportLine& line) {
    for (const FilterRule& rule : rules) {
        const bool matches = std::ranges::any_of(rule.prefixes, [&](const char* prefix) {
            return prefix && name.startsWith(QLatin1String(prefix));
        });
        if (matches)
            rule.filter(store, name, line);
    }
}

}  // namespace

FrameName Frame_name(const QString& name) {
    const QStringList words = name.split(' ');
    if (words.size() < 4)
        return {};
    return {words[1].toInt(), words.mid(2, words.size() - 3).join(' '), words.last().toInt()};
}

void Filter_recorder_line(const RecorderStore& store, const Model& model, const QString& name,
                          ReportLine& line) {
    if (model.Is(ModelIndex::bx630, ModelIndex::bz630))
        Run_rules(tw630_rules, store, name, line);
    else if (model.Is(ModelIndex::tw420))
        Run_rules(tw420_rules, store, name, line);
}

}  // namespace quillon
