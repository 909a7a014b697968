#include "report/report_text.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "report/line_filters.h"
#include "report/report_contents.h"
#include "report/report_values.h"
#include "store/controller_places.h"
#include "store/controller_store.h"
#include "store/recorder_codes.h"
#include "store/recorder_store.h"
#include "store/totaliser_counts.h"

namespace quillon {
namespace {

constexpr auto style_standard = " #s ";
constexpr auto style_title = " #h ";
constexpr auto style_heading = " #l ";
constexpr auto line_end = " #n ";
constexpr auto to_value = " #t ";

/// A text of the configuration's own, with every "#" doubled so that none reads as mark-up.
QString Literal(QString text) {
    return text.replace('#', "##");
}

QString Comments_text(const QString& comments) {
    static const QRegularExpression line_break("\r\n|\n|\r");
    QStringList lines = comments.split(line_break);
    for (QString& line : lines)
        line = Literal(line);
    return lines.join(line_end);
}

// The TO420's digital inputs, by "digital input functions": what each input does.
constexpr const char* digital_input_uses[][3] = {
    {"None", "None", "None"},
    {"Digital Input 1", "None", "None"},
    {"None", "Digital Input 1", "None"},
    {"None", "None", "Digital Input 1"},
    {"Digital Input 1", "Digital Input 2", "None"},
    {"None", "Digital Input 1", "Digital Input 2"},
    {"Digital Input 1", "None", "Digital Input 2"},
};
constexpr const char* digital_input_sources[] = {"Alarm Ack Source", "Chart Fast Source",
                                                 "Chart Stop Source"};

/// Whether a row of a reported group prints. The flags' words are tested bit by bit, so a summary
/// keeps to its rows only with every bit set: a file's summary word of 1 prints every row.
bool Is_in_report(const TemplateRow& row, qint16 summary) {
    const qint16 in_summary = row.repsum ? -1 : 0;
    return ((in_summary & summary) | ~summary) != 0;
}

class ReportBuilder {
public:
    explicit ReportBuilder(Workspace& workspace)
        : workspace_(workspace), values_(workspace, workspace.Make_image()) {}

    QString Build();

private:
    QString T(const QString& english) const { return Literal(workspace_.Translate_text(english)); }

    void Append_group(const QString& group, const std::vector<const TemplateRow*>& rows);
    void Append_row(const TemplateRow& row);
    void Append_line(const QString& label, const QString& value);
    void Append_digital_inputs(const QString& label);

    /// A value that a rule works out from the row's number and another record.
    std::optional<double> Computed_value(const TemplateRow& row) const;
    /// The power of ten by which a maths block's row is divided, by the record that holds its
    /// places.
    std::optional<int> Maths_divisor_places(const QString& name) const;
    /// A TW420's preset or predetermined count, which the report shows whole on one line.
    std::optional<QString> Count_from_digits(const QString& name, QString& label) const;

    Workspace& workspace_;
    ReportValues values_;
    QString text_;
};

QString ReportBuilder::Build() {
    const Trailer& trailer = workspace_.configuration().trailer();
    const ModelDatabase& database = workspace_.configuration().database();

    text_ = style_standard;
    if (trailer.report_title_flag.Is_on())
        text_ += style_title + Literal(trailer.config_title) + " " + " #n #n ";
    if (trailer.report_comments_flag.Is_on()) {
        text_ += style_heading + T("Comments") + " " + " #n #s ";
        text_ += Comments_text(trailer.config_comments) + line_end;
    }

    // Each group's rows, in report order.
    std::vector<const TemplateRow*> in_order;
    in_order.reserve(database.rows.size());
    for (const TemplateRow& row : database.rows)
        in_order.push_back(&row);
    std::ranges::stable_sort(in_order, {}, &TemplateRow::reporder);
    const qint16 summary = trailer.report_summary_only.word();
    QHash<QString, std::vector<const TemplateRow*>> rows_of_group;
    for (const TemplateRow* row : in_order) {
        if (!row->repgroup.isEmpty() && Is_in_report(*row, summary))
            rows_of_group[row->repgroup.toLower()].push_back(row);
    }

    const std::vector<const TemplateRow*> no_rows;
    const qsizetype groups = Reported_group_count(workspace_.configuration());
    for (qsizetype group = 0; group < groups; ++group) {
        const qint16 included =
            group < trailer.group_include.size() ? trailer.group_include[group].word() : qint16(0);
        if ((included | summary) == 0)
            continue;
        const QString& name = database.group_names[group];
        const auto rows = rows_of_group.constFind(name.toLower());
        Append_group(name, rows == rows_of_group.cend() ? no_rows : *rows);
    }
    return text_;
}

void ReportBuilder::Append_group(const QString& group,
                                 const std::vector<const TemplateRow*>& rows) {
    text_ += QString(line_end) + style_heading + T(group) + line_end + style_standard;
    for (const TemplateRow* row : rows)
        Append_row(*row);
}

void ReportBuilder::Append_row(const TemplateRow& row) {
    const Model& model = workspace_.model();
    ReportLine line{row.name};
    if (model.family == Family::recorder)
        Filter_recorder_line(workspace_.recorder_store(), model, row.name, line);
    if (!line.printed)
        return;

    std::optional<QString> value = values_.Value_text(row);
    if (const auto computed = Computed_value(row))
        value = ReportValues::Plain_number(*computed);
    static const QRegularExpression segment_time(R"(^segment \d+ ramp rate soak time$)");
    if (model.family == Family::controller && row.name.contains(segment_time))
        line.label = Segment_report_label(workspace_.controller_store(), row.name);
    if (const auto count = Count_from_digits(row.name, line.label))
        value = count;

    if (model.Is(ModelIndex::to420) && line.label == "digital input functions")
        Append_digital_inputs(line.label);
    else
        Append_line(line.label, value.value_or(QString()));
}

void ReportBuilder::Append_line(const QString& label, const QString& value) {
    text_ += T(label) + to_value + Literal(value) + line_end;
}

void ReportBuilder::Append_digital_inputs(const QString& label) {
    text_ += T(label) + line_end;
    const int uses = values_.Value_named(label);
    const bool known = uses >= 0 && uses < int(std::size(digital_input_uses));
    for (int input = 0; input < int(std::size(digital_input_sources)); ++input)
        text_ += T(digital_input_sources[input]) + to_value +
                 (known ? T(digital_input_uses[uses][input]) : QString()) + line_end;
}

std::optional<double> ReportBuilder::Computed_value(const TemplateRow& row) const {
    const Model& model = workspace_.model();
    if (model.family == Family::controller && row.name.startsWith("motorised valve deadband")) {
        const ControllerStore& store = workspace_.controller_store();
        const double deadband = store.valve_deadband.value;
        if (store.control_output_type.Is(ControlOutputType::valve_with_feedback))
            return deadband / 10;
        if (store.control_output_type.Is(ControlOutputType::valve_without_feedback))
            return deadband / std::pow(10.0, store.input[1].engineering_dp.value);
        return std::nullopt;
    }
    if (model.family != Family::recorder || !row.name.startsWith("maths"))
        return std::nullopt;
    const auto places = Maths_divisor_places(row.name);
    const auto number = values_.Number_value(row);
    if (!places || !number)
        return std::nullopt;
    return *number / std::pow(10.0, *places);
}

std::optional<int> ReportBuilder::Maths_divisor_places(const QString& name) const {
    const RecorderStore& store = workspace_.recorder_store();
    const int block = name.size() > 6 && name[6].isDigit() ? name[6].digitValue() : 0;
    // Block 0, which no row names, keeps no places.
    const auto element = [block](const auto& records) -> std::optional<int> {
        if (block == 0)
            return 0;
        return records.Has(block) ? std::optional(records[block].value) : std::nullopt;
    };
    for (int input = 1; input <= 3; ++input) {
        if (name.mid(8, 10) == QString("constant %1").arg(QChar('a' + input - 1))) {
            if (block > tw420_maths_blocks)
                return std::nullopt;
            return block == 0 ? 0 : store.tw420_maths_input[block][input].constant_dp.value;
        }
    }
    if (name.mid(8, 14) == "scaling const/")
        return element(store.maths_mass_scale_const_dp);
    if (name.mid(8, 9) == "temp ref/")
        return element(store.maths_mass_ref_dp);
    if (name.mid(8) == "pres ref")
        return element(store.maths_mass_pres_ref_dp);
    return std::nullopt;
}

std::optional<QString> ReportBuilder::Count_from_digits(const QString& name, QString& label) const {
    if (!workspace_.model().Is(ModelIndex::tw420) || !name.startsWith("tot "))
        return std::nullopt;
    const QString count = name.mid(6, 6);
    const bool preset = count == "preset";
    if (!preset && count != "predet")
        return std::nullopt;
    const int totaliser = name.size() > 4 ? name[4].digitValue() : 0;
    const RecorderStore& store = workspace_.recorder_store();
    if (!store.tot_preset_dp.Has(totaliser))
        return std::nullopt;
    label = QString("tot %1 %2").arg(totaliser).arg(count);
    const QString digits =
        Count_text(preset ? store.tot_preset_digits[totaliser] : store.tot_predet_digits[totaliser],
                   store.tot_preset_dp[totaliser].value);
    return ReportValues::Plain_number(Leading_number(digits));
}

}  // namespace

QString Build_report_text(Workspace& workspace) {
    return ReportBuilder(workspace).Build();
}

}  // namespace quillon
