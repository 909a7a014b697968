#include "report/report_values.h"

#include "core/error.h"
#include "core/numbers.h"
#include "report/image_values.h"
#include "store/controller_places.h"
#include "store/recorder_codes.h"
#include "store/totaliser_counts.h"

namespace quillon {
namespace {

constexpr int most_places = 3;
constexpr int time_average = static_cast<int>(Tw630Maths::time_average);
constexpr int alarm_shown_whole = 5;
constexpr int alarm_of_input_2 = 4;

using PlacesRule = Places (*)(const ReportValues& values, const TemplateRow& row, int number);

/// A dpinfo keyword. Where it holds "%1", it stands for each of the numbers `first` to `last`.
struct PlacesKeyword {
    const char* keyword;
    PlacesRule rule;
    int first = 0;
    int last = 0;
};

Places Fixed(int places) {
    return {places, NumberStyle::fixed};
}

/// The item number that the name's second word holds, as in "tot 3 count rate".
int Second_word_number(const QString& name) {
    return name.section(' ', 1, 1).toInt();
}

const RecorderStore& Recorder(const ReportValues& values) {
    return values.workspace().recorder_store();
}

const ControllerStore& Controller(const ReportValues& values) {
    return values.workspace().controller_store();
}

int Channel_places(const NumParam& (*places_of)(const RecorderStore&, int), const ReportValues& values,
                   const TemplateRow& row) {
    const int channel = Channel_index(row.name);
    return places_of(Recorder(values), RecorderStore::PerChannel<NumParam>::Has(channel) ? channel : 1)
        .value;
}

/// The places of a signal that an option list selects; those of channel 1 when it selects none.
Places Source_places(const ReportValues& values, const EnumParam& source) {
    return Fixed(Range_decimal_places(Recorder(values), values.model(), source));
}

/// An option record that holds the value of a row, for the rules that take a record.
EnumParam Option_named(const ReportValues& values, const QString& name) {
    EnumParam record;
    record.value = values.Value_named(name);
    return record;
}

// Rule M: the outputs whose range follows their source.
Places Module_output_places(const ReportValues& values, const TemplateRow& row) {
    const RecorderStore& store = Recorder(values);
    for (const char* range : {"eng high", "eng low"}) {
        for (const char position : {'e', 'f', 'g'}) {
            for (int output = 1; output <= 2; ++output) {
                const QString name =
                    QString("module %1 analog o/p %2 %3").arg(position).arg(range).arg(output);
                if (row.name.startsWith(name))
                    return Source_places(values, store.Module_at(position).analog_output[output].source);
            }
        }
    }
    return Fixed(store.engineering_decimal_places[1].value);
}

// clang-format off
const PlacesKeyword places_keywords[] = {
    {"time",   [](auto&, auto&, int) { return Places{0, NumberStyle::two_digits}; }},
    {"zero",   [](auto&, auto&, int) { return Places{0, NumberStyle::whole}; }},
    {"one",    [](auto&, auto&, int) { return Fixed(1); }},
    {"two",    [](auto&, auto&, int) { return Fixed(2); }},
    {"three",  [](auto&, auto&, int) { return Fixed(3); }},
    {"plusone",[](auto&, auto&, int) { return Places{0, NumberStyle::one_higher}; }},
    {"dpeng",  [](const ReportValues& v, auto&, int) { return Fixed(v.decimal_places()); }},
    {"dpelec", [](const ReportValues& v, auto&, int) { return Fixed(v.decimal_places()); }},
    {"dptrip", [](const ReportValues& v, auto&, int) { return Fixed(v.decimal_places()); }},
    {"dpengpo", [](const ReportValues& v, auto&, int) {
        return Fixed(std::min(v.decimal_places() + 1, most_places)); }},
    {"dptot", [](const ReportValues& v, auto&, int) {
        const int places = v.totaliser_decimal_places();
        return places < 0 ? Places{0, NumberStyle::whole} : Fixed(places); }},
    {"dptrip%1", [](const ReportValues& v, auto&, int n) {
        const int input = v.Value_named(QString("alarm %1 type").arg(n)) > alarm_of_input_2 ? 2 : 1;
        return Fixed(v.Value_named(QString("input %1 number of decimal places").arg(input))); }, 1, 4},
    {"al%1dps", [](const ReportValues& v, auto&, int n) {
        return v.Value_named(QString("alarm %1 type").arg(n)) == alarm_shown_whole
                   ? Places{0, NumberStyle::whole} : Fixed(v.decimal_places()); }, 1, 3},

    // Recorders
    {"elec630", [](const ReportValues& v, const TemplateRow& row, int) {
        return Fixed(Channel_places([](const RecorderStore& s, int c) -> const NumParam& {
            return s.electrical_decimal_places[c]; }, v, row)); }},
    {"eng630", [](const ReportValues& v, const TemplateRow& row, int) {
        return Fixed(Channel_places([](const RecorderStore& s, int c) -> const NumParam& {
            return s.engineering_decimal_places[c]; }, v, row)); }},
    {"trip630", [](const ReportValues& v, const TemplateRow& row, int) {
        return Source_places(v, Recorder(v).process_alarm_source[Slot_letter_index(row.name)]); }},
    {"triptw420", [](const ReportValues& v, const TemplateRow& row, int) {
        return Source_places(v, Recorder(v).process_alarm_source[Slot_letter_index(row.name)]); }},
    {"mod630", [](const ReportValues& v, const TemplateRow& row, int) {
        return Module_output_places(v, row); }},
    {"dptrend", [](const ReportValues& v, const TemplateRow& row, int) {
        const int trend = Designation_number(row.name);
        const auto& sources = Recorder(v).trend_source;
        return sources.Has(trend) ? Source_places(v, sources[trend])
                                  : Fixed(Recorder(v).engineering_decimal_places[1].value); }},
    {"dpconst", [](const ReportValues& v, const TemplateRow& row, int) {
        const auto& places = Recorder(v).maths_const_dp;
        const int constant = row.name.section(' ', 2, 2).toInt();
        return Fixed(places[places.Has(constant) ? constant : 1].value); }},
    {"dpmaths", [](const ReportValues& v, const TemplateRow& row, int) {
        const auto& places = Recorder(v).maths_eng_dp;
        const int block = row.name.size() > 6 ? row.name[6].digitValue() : 0;
        return Fixed(places[places.Has(block) ? block : 1].value); }},
    {"dpscale", [](const ReportValues& v, const TemplateRow& row, int) {
        return Fixed(v.Value_named(QString("scale %1 engineering dp").arg(Second_word_number(row.name)))); }},
    {"dprate", [](const ReportValues& v, const TemplateRow& row, int) {
        return Fixed(v.Value_named(QString("tot %1 count rate dp").arg(Second_word_number(row.name)))); }},
    {"dpcount", [](const ReportValues& v, const TemplateRow& row, int) {
        return Fixed(Count_places(v.Value_named(QString("tot %1 preset dp").arg(Second_word_number(row.name))))); }},
    {"dpmassscale", [](const ReportValues& v, const TemplateRow& row, int) {
        const int block = Second_word_number(row.name);
        if (v.Value_named(QString("maths %1 function").arg(block)) == time_average)
            return Fixed(0);
        return Fixed(v.Value_named(QString("maths %1 mass scale const dp").arg(block))); }},
    {"dpmassref", [](const ReportValues& v, const TemplateRow& row, int) {
        return Fixed(v.Value_named(QString("maths %1 mass ref dp").arg(Second_word_number(row.name)))); }},

    // Controllers
    {"dpelec%1", [](const ReportValues& v, auto&, int n) {
        return Fixed(v.Value_named(QString("elec %1 dp").arg(n))); }, 1, 3},
    {"dpeng%1", [](const ReportValues& v, auto&, int n) {
        const bool two_pens = v.model().Is(ModelIndex::to420);
        return Fixed(v.Value_named(QString(two_pens ? "input %1 number of decimal places" : "eng %1 dp").arg(n))); }, 1, 3},
    {"mkdp%1", [](const ReportValues& v, auto&, int n) {
        return Fixed(v.Value_named(QString("maths constant %1 dp").arg(n))); }, 1, 8},
    {"dpmb%1", [](const ReportValues& v, auto&, int n) {
        return Fixed(v.Value_named(QString("maths block %1 eng dp").arg(n))); }, 1, 4},
    {"860aldps%1", [](const ReportValues& v, auto&, int n) {
        return Fixed(Alarm_type_decimal_places(Controller(v), Option_named(v, QString("alarm %1 type").arg(n)))); }, 1, 8},
    {"pvdps", [](const ReportValues& v, auto&, int) {
        return Fixed(Follow_source_decimal_places(Controller(v), Option_named(v, "process variable 1 source"))); }},
    {"pv2dps", [](const ReportValues& v, auto&, int) {
        return Fixed(Follow_source_decimal_places(Controller(v), Option_named(v, "process variable 2 source"))); }},
    {"anoutdp%1", [](const ReportValues& v, auto&, int n) {
        return Fixed(Follow_source_decimal_places(Controller(v), Option_named(v, QString("analog output %1 source").arg(n)))); }, 1, 2},
    {"rb%1dps", [](const ReportValues& v, auto&, int n) {
        return Fixed(Follow_source_decimal_places(Controller(v), Option_named(v, QString("ratio/bias block %1 source").arg(n)))); }, 1, 2},
    {"rrdps", [](const ReportValues& v, const TemplateRow& row, int) {
        return Fixed(Segment_decimal_places(Controller(v), row.name.mid(8, 2).trimmed().toInt())); }},
};
// clang-format on

struct KnownKeyword {
    PlacesRule rule;
    int number;
};

const QHash<QString, KnownKeyword>& Known_keywords() {
    static const QHash<QString, KnownKeyword> known = [] {
        QHash<QString, KnownKeyword> keywords;
        for (const PlacesKeyword& entry : places_keywords) {
            const QString keyword(entry.keyword);
            for (int number = entry.first; number <= entry.last; ++number)
                keywords.insert(entry.first ? keyword.arg(number) : keyword, {entry.rule, number});
        }
        return keywords;
    }();
    return known;
}

// Frames whose first source is no analog one name it from another list.
struct FrameRow {
    int frame = 0;
    QString item;
    int page = 0;
};

FrameRow Frame_row(const QString& name) {
    const QStringList words = name.split(' ');
    if (words.size() < 4)
        return {};
    return {words[1].toInt(), words.mid(2, words.size() - 3).join(' '), words.last().toInt()};
}

/// The totaliser that a frame's source names, as its page lists them from `first_code`.
QString Totaliser_name(const EnumParam& source, int first_code) {
    return QString("Totalizer T%1").arg(source.value - first_code + 1);
}

}  // namespace

ReportValues::ReportValues(const Workspace& workspace, MemoryImage image)
    : workspace_(workspace), image_(std::move(image)) {
    for (const TemplateRow& row : workspace.configuration().database().rows)
        rows_by_name_.insert(row.name.toLower(), &row);
    decimal_places_ = Value_named("number of decimal places");
    if (rows_by_name_.contains("totalizer decimal place"))
        totaliser_decimal_places_ = Value_named("Totalizer decimal place");
}

int ReportValues::Value_named(const QString& name) const {
    const TemplateRow* row = rows_by_name_.value(name.toLower());
    if (!row)
        return 0;
    return static_cast<int>(Image_to_integer(image_, row->modaddr, row->numbytes, true).value_or(0));
}

std::optional<QString> ReportValues::Value_text(const TemplateRow& row) const {
    try {
        if (row.name.startsWith("frame"))
            return Frame_text(row);
        if (row.datatype == "e")
            return Option_text(row);
        if (row.datatype == "d")
            return Number_value_text(row);
        if (row.datatype == "t")
            return Text_value(row);
        return QString();
    } catch (const Error&) {
        return std::nullopt;  // an item that the configuration does not have
    }
}

std::optional<QString> ReportValues::Option_text(const TemplateRow& row) const {
    const auto raw = Image_to_integer(image_, row.modaddr, row.numbytes, false);
    if (!raw)
        return std::nullopt;
    const OptionList texts = workspace_.configuration().database().option_lists.value(row.enumindex);
    const auto text = texts.constFind(static_cast<int>(*raw));
    return text == texts.cend() ? workspace_.Translate_text("Out of range") : text->shown;
}

std::optional<QString> ReportValues::Frame_text(const TemplateRow& row) const {
    const RecorderStore& store = workspace_.recorder_store();
    const FrameRow frame = Frame_row(row.name);
    if (!store.frame_tp.Has(frame.page) || !store.frame_tp[frame.page].Has(frame.frame))
        return Option_text(row);
    const EnumParam& type = store.frame_tp[frame.page][frame.frame];

    if (model().Is(ModelIndex::tw420)) {
        if (frame.item == "analog source" && type.Is(Tw420Frame::totaliser))
        {
            const EnumParam& source = store.frame_analog_source[frame.page][frame.frame];
            return Totaliser_name(source, source.limlo);
        }
        if (frame.item == "lower line type" && type.Is(Tw420Frame::pen_values)) {
            const EnumParam& pens = store.frame_lower_line_type[frame.page][frame.frame];
            return workspace_.Translate_text(pens.value == pens.limlo ? "Pens 1-3" : "Pens 4-6");
        }
        return Option_text(row);
    }
    if (frame.item == "sc1" && type.Is(Tw630Frame::totaliser)) {
        const EnumParam& source = store.frame_sc1[frame.page][frame.frame];
        // The list starts with "None".
        return source.value == source.limlo ? workspace_.Translate_text("None")
                                            : Totaliser_name(source, source.limlo + 1);
    }
    if (frame.item == "sc1" && type.Is(Tw630Frame::digital)) {
        TemplateRow digital = row;
        digital.enumindex = rows_by_name_.value("event 1 high source", &row)->enumindex;
        return Option_text(digital);
    }
    return Option_text(row);
}

std::optional<qint64> ReportValues::Raw_value(const TemplateRow& row) const {
    // Milliampere ranges and the BZ630's scales use the top bit for their magnitude.
    const bool unsigned_range = row.name.mid(20, 2) == "ma" ||
                                (model().Is(ModelIndex::bz630) && row.name.left(5).toLower() == "scale");
    const bool is_signed = !unsigned_range && (row.numbytes > 1 || row.is_signed);
    return Image_to_integer(image_, row.modaddr, row.numbytes, is_signed);
}

std::optional<QString> ReportValues::Number_value_text(const TemplateRow& row) const {
    const auto raw = Raw_value(row);
    if (!raw)
        return std::nullopt;
    if (!row.exthi.isEmpty() && *raw >= row.limits.high)
        return workspace_.Translate_text(row.exthi);
    if (!row.extlo.isEmpty() && row.extlo != "dummy" && *raw <= row.limits.low)
        return workspace_.Translate_text(row.extlo);
    return Number_text(*raw, Places_of(row));
}

Places ReportValues::Places_of(const TemplateRow& row) const {
    if (row.dpinfo.isEmpty())
        return {0, NumberStyle::whole};
    const auto known = Known_keywords().constFind(row.dpinfo);
    if (known == Known_keywords().cend())
        return {0, NumberStyle::whole};
    return known->rule(*this, row, known->number);
}

QString ReportValues::Number_text(qint64 raw, Places places) {
    switch (places.style) {
        case NumberStyle::fixed:
            return Format_fixed(raw, places.count);
        case NumberStyle::two_digits:
            return raw >= 0 && raw < 10 ? QString("0%1").arg(raw) : QString::number(raw);
        case NumberStyle::one_higher:
            return QString::number(raw + 1);
        case NumberStyle::whole:
            break;
    }
    return QString::number(raw);
}

QString ReportValues::Text_value(const TemplateRow& row) const {
    if (row.modaddr < 0 || row.modaddr > image_.size() - row.numbytes)
        throw Error("Subscript out of range");
    const QByteArray bytes = image_.sliced(row.modaddr, row.numbytes);
    return model().family == Family::recorder ? From_instrument_text(bytes) : QString::fromLatin1(bytes);
}

}  // namespace quillon
