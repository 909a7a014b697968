#include "report/report_values.h"

#include <QLocale>
#include <cmath>

#include "core/error.h"
#include "report/code_page.h"
#include "report/image_values.h"
#include "report/line_filters.h"
#include "store/controller_places.h"
#include "store/recorder_codes.h"
#include "store/small_store.h"
#include "store/totaliser_counts.h"

namespace quillon {
namespace {

constexpr int most_places = 3;
constexpr int time_average = static_cast<int>(Tw630Maths::time_average);
constexpr int tw420_first_channel_source = 5;
constexpr int alarm_shown_whole = 5;
constexpr int alarm_of_input_2 = 4;

/// `record` names the row that the rule reads, if any: "%1" in it is the keyword's number, or
/// else the item number of the row's name.
using PlacesRule = Places (*)(const ReportValues& values, const TemplateRow& row,
                              const QString& record);

/// A dpinfo keyword. Where it holds "%1", it stands for each of the numbers `first` to `last`.
struct PlacesKeyword {
    const char* keyword;
    PlacesRule rule;
    const char* record = "";
    int first = 0;
    int last = 0;
};

Places Fixed(int places) {
    return {places, NumberStyle::fixed};
}

/// The row's record with the item number of the row's name, as in "tot 3 count rate".
QString Of_item(const QString& record, const TemplateRow& row) {
    return record.contains("%1") ? record.arg(row.name.section(' ', 1, 1).toInt()) : record;
}

const RecorderStore& Recorder(const ReportValues& values) {
    return values.workspace().recorder_store();
}

/// The engineering places of a channel; those of channel 1 for a number that names none.
Places Channel_places(const ReportValues& values, int channel) {
    const auto& places = Recorder(values).engineering_decimal_places;
    return Fixed(places[places.Has(channel) ? channel : 1].value);
}

/// The places of the signal that a source names, as the pages show its ranges: a channel's own, a
/// maths block's own, and channel 1's for any other source, "none" included.
Places Source_places(const ReportValues& values, const EnumParam& source) {
    return Fixed(Range_decimal_places(Recorder(values), values.model(), source));
}

/// An option record that holds the value of a row, for the rules that take a record.
EnumParam Option_named(const ReportValues& values, const QString& name) {
    EnumParam record;
    record.value = values.Value_named(name);
    return record;
}

/// The channel that a row's name gives, or channel 1 for a name that gives none.
int Channel_of(const TemplateRow& row) {
    const int channel = Channel_index(row.name);
    return RecorderStore::PerChannel<NumParam>::Has(channel) ? channel : 1;
}

// Fixed places, and those of the model as a whole.

template <int places>
Places Constant_places(const ReportValues&, const TemplateRow&, const QString&) {
    return Fixed(places);
}

template <NumberStyle style>
Places Unscaled(const ReportValues&, const TemplateRow&, const QString&) {
    return {0, style};
}

Places Model_places(const ReportValues& values, const TemplateRow&, const QString&) {
    return Fixed(values.decimal_places());
}

Places One_more_place(const ReportValues& values, const TemplateRow&, const QString&) {
    return Fixed(std::min(values.decimal_places() + 1, most_places));
}

Places Totaliser_places(const ReportValues& values, const TemplateRow&, const QString&) {
    const int places = values.totaliser_decimal_places();
    return places < 0 ? Places{0, NumberStyle::whole} : Fixed(places);
}

// The places that another row holds.

Places Row_places(const ReportValues& values, const TemplateRow& row, const QString& record) {
    return Fixed(values.Value_named(Of_item(record, row)));
}

Places Input_places(const ReportValues& values, const TemplateRow& row, const QString& record) {
    if (values.model().Is(ModelIndex::to420))
        return Row_places(
            values, row,
            QString(record).replace("eng ", "input ").replace(" dp", " number of decimal places"));
    return Row_places(values, row, record);
}

Places Count_point_places(const ReportValues& values, const TemplateRow& row,
                          const QString& record) {
    return Fixed(Count_places(values.Value_named(Of_item(record, row))));
}

Places Mass_scale_places(const ReportValues& values, const TemplateRow& row,
                         const QString& record) {
    const QString function = Of_item("maths %1 function", row);
    return values.Value_named(function) == time_average ? Fixed(0)
                                                        : Row_places(values, row, record);
}

Places Retransmitted_input_places(const ReportValues& values, const TemplateRow&, const QString&) {
    return Fixed(Retransmission_places(values.workspace().small_store()));
}

// The small instruments' places that their pages give by a type: a trip's by its alarm's type, a
// rate's among them, and the electrical range's by the input type.

Places Trip_places_by_type(const ReportValues& values, const TemplateRow& row, const QString&) {
    const SmallStore& store = values.workspace().small_store();
    const int alarm = row.name.section(' ', 1, 1).toInt();
    if (!store.alarm_type.Has(alarm))
        return Model_places(values, row, {});
    return Fixed(Trip_places(store, values.model(), alarm));
}

Places Electrical_places_by_type(const ReportValues& values, const TemplateRow&, const QString&) {
    return Fixed(Electrical_places(values.workspace().small_store()));
}

// By an alarm's type.

Places Trip_places_by_input(const ReportValues& values, const TemplateRow&, const QString& record) {
    const int input = values.Value_named(record) > alarm_of_input_2 ? 2 : 1;
    return {values.Value_named(QString("input %1 number of decimal places").arg(input)),
            NumberStyle::plain};
}

Places Trip_or_whole(const ReportValues& values, const TemplateRow& row, const QString& record) {
    if (values.Value_named(record) == alarm_shown_whole)
        return {0, NumberStyle::whole};
    return Model_places(values, row, record);
}

// A recorder's channels, and the signals that its records select.

Places Electrical_places(const ReportValues& values, const TemplateRow& row, const QString&) {
    return Fixed(Recorder(values).electrical_decimal_places[Channel_of(row)].value);
}

Places Engineering_places(const ReportValues& values, const TemplateRow& row, const QString&) {
    return Fixed(Recorder(values).engineering_decimal_places[Channel_of(row)].value);
}

Places Alarm_source_places(const ReportValues& values, const TemplateRow& row, const QString&) {
    return Source_places(values,
                         Recorder(values).process_alarm_source[Slot_letter_index(row.name)]);
}

// A TW420's alarm sources list the maths blocks before the channels.
Places Tw420_alarm_source_places(const ReportValues& values, const TemplateRow& row,
                                 const QString&) {
    const int source = Recorder(values).process_alarm_source[Slot_letter_index(row.name)].value;
    if (source >= tw420_first_channel_source)
        return Channel_places(values, source - tw420_first_channel_source + 1);
    const auto& blocks = Recorder(values).maths_eng_dp;
    return Fixed(blocks.Has(source) ? blocks[source].value : 0);
}

// The outputs whose range follows their source. Any other row takes channel 1's places.
Places Module_output_places(const ReportValues& values, const TemplateRow& row, const QString&) {
    const RecorderStore& store = Recorder(values);
    for (const char* range : {"eng high", "eng low"}) {
        for (const char position : {'e', 'f', 'g'}) {
            for (int output = 1; output <= 2; ++output) {
                const QString name =
                    QString("module %1 analog o/p %2 %3").arg(position).arg(range).arg(output);
                if (row.name.startsWith(name))
                    return Source_places(values,
                                         store.Module_at(position).analog_output[output].source);
            }
        }
    }
    return Channel_places(values, 1);
}

Places Trend_places(const ReportValues& values, const TemplateRow& row, const QString&) {
    const int trend = Designation_number(row.name);
    const auto& sources = Recorder(values).trend_source;
    return sources.Has(trend) ? Source_places(values, sources[trend]) : Channel_places(values, 1);
}

Places Constant_record_places(const ReportValues& values, const TemplateRow& row, const QString&) {
    const auto& places = Recorder(values).maths_const_dp;
    const int constant = row.name.section(' ', 2, 2).toInt();
    return Fixed(places[places.Has(constant) ? constant : 1].value);
}

Places Block_places(const ReportValues& values, const TemplateRow& row, const QString&) {
    const auto& places = Recorder(values).maths_eng_dp;
    const int block = row.name.size() > 6 ? row.name[6].digitValue() : 0;
    return Fixed(places[places.Has(block) ? block : 1].value);
}

// A controller's signals.

Places Alarm_type_places(const ReportValues& values, const TemplateRow&, const QString& record) {
    const ControllerStore& store = values.workspace().controller_store();
    return Fixed(Alarm_type_decimal_places(store, Option_named(values, record)));
}

Places Followed_source_places(const ReportValues& values, const TemplateRow&,
                              const QString& record) {
    const ControllerStore& store = values.workspace().controller_store();
    return Fixed(Follow_source_decimal_places(store, Option_named(values, record)));
}

Places Segment_places(const ReportValues& values, const TemplateRow& row, const QString&) {
    const int segment = row.name.mid(8, 2).trimmed().toInt();
    return Fixed(Segment_decimal_places(values.workspace().controller_store(), segment));
}

using enum NumberStyle;

constexpr PlacesKeyword places_keywords[] = {
    {"time", Unscaled<two_digits>},
    {"zero", Unscaled<whole>},
    {"plusone", Unscaled<one_higher>},
    {"one", Constant_places<1>},
    {"two", Constant_places<2>},
    {"three", Constant_places<3>},
    {"dpeng", Model_places},
    {"dpelec", Model_places},
    {"dptrip", Model_places},
    {"dpengpo", One_more_place},
    {"dptot", Totaliser_places},
    {"dpretrans", Retransmitted_input_places},
    {"dptriptype", Trip_places_by_type},
    {"dpelectype", Electrical_places_by_type},
    {"dptrip%1", Trip_places_by_input, "alarm %1 type", 1, 4},
    {"al%1dps", Trip_or_whole, "alarm %1 type", 1, 3},

    {"elec630", Electrical_places},
    {"eng630", Engineering_places},
    {"trip630", Alarm_source_places},
    {"triptw420", Tw420_alarm_source_places},
    {"mod630", Module_output_places},
    {"dptrend", Trend_places},
    {"dpconst", Constant_record_places},
    {"dpmaths", Block_places},
    {"dpscale", Row_places, "scale %1 engineering dp"},
    {"dprate", Row_places, "tot %1 count rate dp"},
    {"dpcount", Count_point_places, "tot %1 preset dp"},
    {"dpmassscale", Mass_scale_places, "maths %1 mass scale const dp"},
    {"dpmassref", Row_places, "maths %1 mass ref dp"},

    {"dpelec%1", Row_places, "elec %1 dp", 1, 3},
    {"dpeng%1", Input_places, "eng %1 dp", 1, 2},
    {"dpeng3", Row_places, "eng 3 dp"},
    {"mkdp%1", Row_places, "maths constant %1 dp", 1, 8},
    {"dpmb%1", Row_places, "maths block %1 eng dp", 1, 4},
    {"860aldps%1", Alarm_type_places, "alarm %1 type", 1, 8},
    {"pvdps", Followed_source_places, "process variable 1 source"},
    {"pv2dps", Followed_source_places, "process variable 2 source"},
    {"anoutdp%1", Followed_source_places, "analog output %1 source", 1, 2},
    {"rb%1dps", Followed_source_places, "ratio/bias block %1 source", 1, 2},
    {"rrdps", Segment_places},
};

struct KnownKeyword {
    PlacesRule rule;
    QString record;
};

const QHash<QString, KnownKeyword>& Known_keywords() {
    static const QHash<QString, KnownKeyword> known = [] {
        QHash<QString, KnownKeyword> keywords;
        for (const PlacesKeyword& entry : places_keywords) {
            const QString keyword(entry.keyword);
            const QString record(entry.record);
            if (entry.first == 0)
                keywords.insert(keyword, {entry.rule, record});
            for (int number = entry.first; entry.first && number <= entry.last; ++number)
                keywords.insert(keyword.arg(number), {entry.rule, record.arg(number)});
        }
        return keywords;
    }();
    return known;
}

/// The totaliser that a frame's source names, as its page lists them from `first_code`.
QString Totaliser_name(qint64 source, int first_code) {
    return QString("Totalizer T%1").arg(source - first_code + 1);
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
    return static_cast<int>(
        Image_to_integer(image_, row->modaddr, row->numbytes, true).value_or(0));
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
    const OptionList texts =
        workspace_.configuration().database().option_lists.value(row.enumindex);
    const auto text = texts.constFind(static_cast<int>(*raw));
    return text == texts.cend() ? workspace_.Translate_text("Out of range") : text->shown;
}

// A frame's source names a totaliser, a digital state or a group of pens by the frame's type,
// as its page shows it.
std::optional<QString> ReportValues::Frame_text(const TemplateRow& row) const {
    const RecorderStore& store = workspace_.recorder_store();
    const FrameName frame = Frame_name(row.name);
    const auto source = Image_to_integer(image_, row.modaddr, row.numbytes, false);
    if (!source || !store.frame_tp.Has(frame.page) || !store.frame_tp[frame.page].Has(frame.frame))
        return Option_text(row);
    const EnumParam& type = store.frame_tp[frame.page][frame.frame];
    const int first_code = row.limits.low;

    if (model().Is(ModelIndex::tw420)) {
        if (frame.item == "analog source" && type.Is(Tw420Frame::totaliser))
            return Totaliser_name(*source, first_code);
        return Option_text(row);
    }
    if (frame.item == "sc1" && type.Is(Tw630Frame::totaliser)) {
        // The list starts with "None".
        return *source == first_code ? workspace_.Translate_text("None")
                                     : Totaliser_name(*source, first_code + 1);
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
    const bool unsigned_range =
        row.name.mid(20, 2) == "ma" ||
        (model().Is(ModelIndex::bz630) && row.name.left(5).toLower() == "scale");
    const bool is_signed = !unsigned_range && (row.numbytes > 1 || row.is_signed);
    return Image_to_integer(image_, row.modaddr, row.numbytes, is_signed);
}

std::optional<QString> ReportValues::Number_value_text(const TemplateRow& row) const {
    const auto raw = Raw_value(row);
    if (!raw)
        return std::nullopt;
    if (const QString* word = Word_at_limit(row, *raw))
        return workspace_.Translate_text(*word);
    return Number_text(*raw, Places_of(row));
}

const QString* ReportValues::Word_at_limit(const TemplateRow& row, qint64 raw) {
    if (!row.exthi.isEmpty() && raw >= row.limits.high)
        return &row.exthi;
    if (!row.extlo.isEmpty() && row.extlo != "dummy" && raw <= row.limits.low)
        return &row.extlo;
    return nullptr;
}

std::optional<double> ReportValues::Number_value(const TemplateRow& row) const {
    if (row.name.startsWith("frame") || row.datatype != "d")
        return std::nullopt;
    const auto raw = Raw_value(row);
    if (!raw || Word_at_limit(row, *raw))
        return std::nullopt;
    const Places places = Places_of(row);
    switch (places.style) {
        case NumberStyle::fixed:
        case NumberStyle::plain:
            return double(*raw) / std::pow(10.0, places.count);
        case NumberStyle::one_higher:
            return double(*raw + 1);
        case NumberStyle::whole:
        case NumberStyle::two_digits:
            break;
    }
    return double(*raw);
}

Places ReportValues::Places_of(const TemplateRow& row) const {
    if (row.dpinfo.isEmpty())
        return {0, NumberStyle::whole};
    const auto known = Known_keywords().constFind(row.dpinfo);
    if (known == Known_keywords().cend())
        return {0, NumberStyle::whole};
    return known->rule(*this, row, known->record);
}

QString ReportValues::Number_text(qint64 raw, Places places) {
    switch (places.style) {
        case NumberStyle::fixed: {
            // At least one digit before the separator, which stands even without decimals.
            const int count = std::clamp(places.count, 0, std::numeric_limits<double>::digits10);
            const QString digits = QString::number(qAbs(raw)).rightJustified(count + 1, '0');
            const QString text =
                digits.chopped(count) + QLocale().decimalPoint() + digits.last(count);
            return raw < 0 ? '-' + text : text;
        }
        case NumberStyle::two_digits:
            if (raw < 10)
                return (raw < 0 ? "-" : "") + QString::number(qAbs(raw)).rightJustified(2, '0');
            break;
        case NumberStyle::plain:
            return Plain_number(double(raw) / std::pow(10.0, places.count));
        case NumberStyle::one_higher:
            return QString::number(raw + 1);
        case NumberStyle::whole:
            break;
    }
    return QString::number(raw);
}

QString ReportValues::Plain_number(double value) {
    constexpr int significant = 15;
    const double rounded = QString::number(value, 'g', significant).toDouble();
    QString text =
        QString::number(rounded == 0 ? 0.0 : rounded, 'f', QLocale::FloatingPointShortest);
    return text.replace('.', QLocale().decimalPoint());
}

// Every byte, trailing blanks included, as the character that the exports write back as it; but
// the recorders' pages store the degree sign as 129, so it prints as one.
QString ReportValues::Text_value(const TemplateRow& row) const {
    if (row.modaddr < 0 || row.modaddr > image_.size() - row.numbytes)
        throw Error("Subscript out of range");
    constexpr char instrument_degree = '\x81';
    const bool shows_degrees = model().family == Family::recorder;
    QString text;
    text.reserve(row.numbytes);
    for (const char byte : image_.sliced(row.modaddr, row.numbytes))
        text +=
            shows_degrees && byte == instrument_degree ? QChar(u'\u00b0') : From_code_page(byte);
    return text;
}

}  // namespace quillon
