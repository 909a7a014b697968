#include "report/report_text.h"

#include <QRegularExpression>
#include <algorithm>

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

    /// The places that a row's record takes from another record on its page, where these differ
    /// from what its dpinfo says.
    std::optional<int> Places_from_page(const QString& name) const;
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
    if (trailer.report_title_flag)
        text_ += style_title + Literal(trailer.config_title) + " " + " #n #n ";
    if (trailer.report_comments_flag) {
        text_ += style_heading + T("Comments") + " " + " #n #s ";
        text_ += Comments_text(trailer.config_comments) + line_end;
    }

    // Each group's rows, in report order.
    std::vector<const TemplateRow*> in_order;
    in_order.reserve(database.rows.size());
    for (const TemplateRow& row : database.rows)
        in_order.push_back(&row);
    std::ranges::stable_sort(in_order, {}, &TemplateRow::reporder);
    QHash<QString, std::vector<const TemplateRow*>> rows_of_group;
    for (const TemplateRow* row : in_order) {
        if (!row->repgroup.isEmpty() && (row->repsum || !trailer.report_summary_only))
            rows_of_group[row->repgroup.toLower()].push_back(row);
    }

    const std::vector<const TemplateRow*> no_rows;
    const qsizetype groups = Reported_group_count(workspace_.configuration());
    for (qsizetype group = 0; group < groups; ++group) {
        const bool included =
            trailer.report_summary_only ||
            (group < trailer.group_include.size() && trailer.group_include[group]);
        if (!included)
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
    if (const auto places = Places_from_page(row.name); places && value) {
        const auto raw = values_.Value_named(row.name);
        value = ReportValues::Number_text(raw, {*places});
    }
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

std::optional<int> ReportBuilder::Places_from_page(const QString& name) const {
    const Model& model = workspace_.model();
    if (model.family == Family::controller && name == "motorised valve deadband") {
        const ControllerStore& store = workspace_.controller_store();
        if (store.control_output_type.Is(ControlOutputType::valve_with_feedback))
            return 1;
        if (store.control_output_type.Is(ControlOutputType::valve_without_feedback))
            return store.input[1].engineering_dp.value;
        return std::nullopt;
    }
    if (model.family != Family::recorder || !name.startsWith("maths "))
        return std::nullopt;

    // A maths block keeps the places of its pressure reference, and on the TW420 those of its
    // constants and temperature references too, in records of their own.
    const RecorderStore& store = workspace_.recorder_store();
    const int block = name.size() > 6 ? name[6].digitValue() : 0;
    if (!RecorderStore::PerBlock<NumParam>::Has(block))
        return std::nullopt;
    const QString part = name.mid(8);
    if (part == "pres ref")
        return store.maths_mass_pres_ref_dp[block].value;
    if (!model.Is(ModelIndex::tw420))
        return std::nullopt;
    for (int input = 1; input <= 3; ++input) {
        if (block <= tw420_maths_blocks &&
            part == QString("constant %1").arg(QChar('a' + input - 1)))
            return store.tw420_maths_input[block][input].constant_dp.value;
    }
    if (part.startsWith("scaling const/"))
        return store.maths_mass_scale_const_dp[block].value;
    if (part.startsWith("temp ref/"))
        return store.maths_mass_ref_dp[block].value;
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
    return Count_text(
        preset ? store.tot_preset_digits[totaliser] : store.tot_predet_digits[totaliser],
        store.tot_preset_dp[totaliser].value);
}

}  // namespace

QString Build_report_text(Workspace& workspace) {
    return ReportBuilder(workspace).Build();
}

}  // namespace quillon
