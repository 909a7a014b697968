// What a page shows of a value, the report shows too.

#include <QRegularExpression>

#include "app/page_sets.h"
#include "app/page_window.h"
#include "core/numbers.h"
#include "report/report_text.h"
#include "store/controller_places.h"
#include "store/controller_store.h"
#include "store/small_store.h"
#include "support/window_bench.h"

namespace quillon {
namespace {

using testing::IsEmpty;

/// The report's lines that carry a value, as "label #t value".
QStringList Valued_lines(Workspace& workspace) {
    QStringList lines = Build_report_text(workspace).split(" #n ");
    return lines.filter(" #t ");
}

QString Value_of(const QString& line) {
    return line.section(" #t ", 1).trimmed();
}

/// The value of the line with this label, if there is one.
std::optional<QString> Reported(const QStringList& lines, const QString& label) {
    const auto line = std::ranges::find_if(
        lines, [&](const QString& line) { return line.trimmed().startsWith(label + " #t "); });
    return line == lines.end() ? std::nullopt : std::optional(Value_of(*line));
}

/// A model, with raw values that bring into view what its standard configuration leaves hidden,
/// and the buttons that turn a page to what it shows only on request.
struct Shown {
    QString designation;
    std::vector<std::pair<QString, int>> values;
    std::vector<std::pair<QString, QString>> picks = {};
};

std::vector<Shown> Every_model_and_its_hidden_fields() {
    std::vector<Shown> shown;
    for (const QString& designation : All_designations())
        shown.push_back({designation, {}});
    // Rate alarms, a loop break alarm, custom hysteresis, the larger option boards, and a
    // resistance input on the custom configuration (or the level indicators' open one): trips and
    // electrical ranges that show places of their own, and the rows that these boards bring.
    for (const auto& [designation, board] :
         {std::pair{"Y470", 3}, {"Y480", 3}, {"Q480", 3}, {"Q420", 4}, {"Q630", 6}, {"Q470", 3}}) {
        const bool rates = Has_rate_alarms(Model_named(designation));
        shown.push_back({designation,
                         {{"alarm 1 type", 5},
                          {"alarm 2 type", rates ? 6 : 0},
                          {"alarm hysteresis", 7},
                          {"option board", board},
                          {"number of decimal places", 2},
                          {"input configuration", QString(designation).startsWith('Y') ? 3 : 16},
                          {"input type", 3}}});
    }
    // Heat and cool with an on/off heat output, fixed and then remote setpoints, the boards of a
    // modbus link, a second retransmission and a remote setpoint, a manual start-up output, and a
    // second alarm of a loop break.
    for (const auto& [designation, modbus, remote] :
         {std::tuple{"Q420", 3, 2}, std::tuple{"Q630", 3, 4}}) {
        shown.push_back({designation,
                         {{"relay 1 function", 4},
                          {"relay 2 function", 5},
                          {"cycle (heat) time", 9},
                          {"setpoint types", 3},
                          {"option board", modbus},
                          {"power failure settings", 5},
                          {"power failure mode", 1},
                          {"number of decimal places", 2}}});
        shown.push_back({designation,
                         {{"alarm 2 type", 5},
                          {"setpoint types", 1},
                          {"option board", remote},
                          {"input configuration", 16},
                          {"number of decimal places", 3}}});
    }
    // Custom hysteresis beside the indicators' standard process alarms, and a third alarm of a
    // rate where there are rates.
    for (const auto& [designation, board] :
         {std::pair{"Y470", 3}, {"Y480", 3}, {"Q480", 1}, {"Q470", 3}}) {
        const bool rates = Has_rate_alarms(Model_named(designation));
        shown.push_back({designation,
                         {{"alarm 3 type", rates ? 6 : 0},
                          {"alarm hysteresis", 7},
                          {"option board", board},
                          {"number of decimal places", 0}}});
    }
    // The TO420's custom inputs, each in places of its own, the second one turned to, and the
    // custom hysteresis of the alarms on either input.
    const std::vector<std::pair<QString, int>> to420_inputs{{"input 1 configuration", 16},
                                                            {"input 2 configuration", 16},
                                                            {"input 1 number of decimal places", 2},
                                                            {"input 2 number of decimal places", 3},
                                                            {"alarm hysteresis", 7}};
    shown.push_back({"TO420", to420_inputs});
    shown.push_back({"TO420", to420_inputs, {{"Form89", "Option3D1(1)"}}});
    // Option modules, totalisers, pens, frames and maths functions that are off as standard, with
    // places that show whose decimal places a value takes.
    shown.push_back({"BZ630",
                     {{"module e type", 3},
                      {"module f type", 2},
                      {"module g type", 5},
                      {"totalizer 1 type", 1},
                      {"totalizer 2 type", 2},
                      {"trace 1 function", 1},
                      {"trace 2 function", 2},
                      {"frame 1 tp 1", 3},
                      {"frame 2 tp 1", 4},
                      {"frame 3 tp 1", 5},
                      {"mem channels", 12},
                      {"maths 1 function", 3},
                      {"maths 1 mass ref dp", 1},
                      {"maths 1 mass pres ref dp", 2},
                      {"maths 1 mass scale const dp", 3}}});
    shown.push_back({"BZ630",
                     {{"maths 1 function", 5},
                      {"maths 1 mass ref dp", 2},
                      {"maths 1 mass scale const dp", 1}}});
    shown.push_back({"BZ630", {{"maths 1 function", 6}}});
    shown.push_back({"TW420A",
                     {{"module b option type", 13},
                      {"module c option type", 1},
                      {"module d option type", 2},
                      {"module e option type", 3},
                      {"module f option type", 5},
                      {"totalizer 1 ana source", 5},
                      {"trace 1 function", 1},
                      {"trace 2 function", 2},
                      {"frame 1 tp 1", 1},
                      {"frame 2 tp 1", 3},
                      {"maths 1 function", 10},
                      {"maths 1 scaling const dp", 1},
                      {"maths 1 temp ref dp", 2},
                      {"maths 1 pres ref dp", 3}}});
    shown.push_back({"TW420A",
                     {{"maths 1 function", 1},
                      {"maths 1 input a type", 0},
                      {"maths 1 input c type", 0},
                      {"maths 1 constant a dp", 2},
                      {"maths 1 constant c dp", 1}}});
    shown.push_back({"TW420A", {{"maths 1 function", 13}}});
    shown.push_back({"BX630",
                     {{"module e type", 3},
                      {"module f type", 2},
                      {"module g type", 5},
                      {"maths 1 function", 4},
                      {"maths 1 mass pres ref dp", 1}}});
    shown.push_back({"TW420B",
                     {{"module b option type", 13},
                      {"module c option type", 3},
                      {"maths 1 function", 11},
                      {"maths 1 pres ref dp", 2}}});
    return shown;
}

void PrintTo(const Shown& shown, std::ostream* stream) {
    *stream << shown.designation.toStdString() << " with " << shown.values.size() << " values";
}

std::string Shown_as_test_name(const testing::TestParamInfo<Shown>& info) {
    const std::string designation = info.param.designation.toStdString();
    return info.param.values.empty() ? designation
                                     : designation + "_shown" + std::to_string(info.index);
}

/// Runs `check` on every numeric box of every page: its text before and after a typed number.
class EveryNumberBox : public testing::TestWithParam<Shown> {
protected:
    EveryNumberBox() {
        Trailer& trailer = bench.workspace.configuration().trailer();
        trailer.group_include.fill(true);
        trailer.report_summary_only = false;
    }

    /// Runs `check` on every editor of that kind on every page, each time in a new configuration.
    template <typename Editor>
    void On_every(const std::function<void(const QString& field, Editor& editor)>& check) {
        for (const QString& name : bench.Page_names()) {
            const User page = bench.Open(name);
            for (const auto& [picked_page, button] : GetParam().picks)
                if (picked_page == name)
                    page.Click(button);
            for (Editor* editor : page.window().findChildren<Editor*>()) {
                bench.workspace.New_configuration();
                Show_hidden_fields();
                if (editor->isEnabled() && editor->isVisible() && !editor->objectName().isEmpty())
                    check(name + '/' + editor->objectName(), *editor);
            }
            if (PageWindow* window = bench.window.page_area().Window_named(name))
                window->showMinimized();
        }
    }

    void Show_hidden_fields() {
        for (const auto& [name, value] : GetParam().values)
            bench.Value(name) = value;
        if (!GetParam().values.empty())
            Q_EMIT bench.workspace.records_changed();
    }

    /// Types a number that the box does not show: with places, where a box takes its places from
    /// what is typed, a value shows whose places it uses.
    static void Type_a_number(QLineEdit& box, bool with_places = false) {
        const QString number = with_places ? "7.25" : "7";
        Type_into(box, box.text() == number ? QString(with_places ? "3.75" : "3") : number);
        QTest::keyClick(&box, Qt::Key_Return);
    }

    /// The report's lines that differ from `before`.
    QStringList Changed_lines(const QStringList& before) {
        QStringList changed = Valued_lines(bench.workspace);
        for (const QString& line : before)
            changed.removeOne(line);
        return changed;
    }

    static bool Shows(const QStringList& lines, const std::function<bool(const QString&)>& is_it) {
        return std::ranges::any_of(lines,
                                   [&](const QString& line) { return is_it(Value_of(line)); });
    }

    WindowBench bench{GetParam().designation};
    const QRegularExpression plain_number{R"(^-?\d+(\.\d*)?$)"};
};

TEST_P(EveryNumberBox, ShowsATypedNumberWithTheValueThatTheReportShows) {
    QStringList disagreements;
    int compared = 0;
    On_every<QLineEdit>([&](const QString& field, QLineEdit& box) {
        const QStringList before = Valued_lines(bench.workspace);
        Type_a_number(box, true);
        const QString shown = box.text().trimmed();
        const QStringList changed = Changed_lines(before);
        if (!shown.contains(plain_number) || changed.isEmpty())
            return;
        ++compared;
        if (!Shows(changed, [&](const QString& value) {
                return value.contains(plain_number) &&
                       Leading_number(value) == Leading_number(shown);
            }))
            disagreements << field + " shows " + shown + ", the report " + changed.join(" | ");
    });
    EXPECT_THAT(disagreements, IsEmpty());
    EXPECT_GT(compared, 0);
}

TEST_P(EveryNumberBox, ShowsTheWordsAtItsLimitsThatTheReportShows) {
    Configuration& configuration = bench.workspace.configuration();
    QStringList disagreements;
    On_every<QLineEdit>([&](const QString& field, QLineEdit& box) {
        const QStringList before = Valued_lines(bench.workspace);
        const QByteArray bytes = bench.File_bytes();
        Type_a_number(box);
        const QStringList rows = Rows_that_differ(configuration, bytes, bench.File_bytes());
        const auto parameters = configuration.parameters();
        const auto edited = std::ranges::find_if(parameters, [&](const Parameter& parameter) {
            return rows.size() == 1 && parameter.row().name == rows[0] && parameter.number();
        });
        if (edited == parameters.end())
            return;
        Param& record = *edited->number();
        for (const int limit : {record.limlo, record.limhi}) {
            record.value = limit;
            Q_EMIT bench.workspace.records_changed();
            const QString shown = box.text().trimmed();
            const QStringList changed = Changed_lines(before);
            if (shown.isEmpty() || shown.contains(plain_number) || changed.isEmpty())
                continue;
            if (!Shows(changed, [&](const QString& value) { return value == shown; }))
                disagreements << field + " shows " + shown + ", the report " + changed.join(" | ");
        }
    });
    EXPECT_THAT(disagreements, IsEmpty());
}

TEST_P(EveryNumberBox, AndEveryListShowTheEntryThatTheReportShows) {
    QStringList disagreements;
    On_every<QComboBox>([&](const QString& field, QComboBox& list) {
        if (list.count() < 2)
            return;
        const QStringList before = Valued_lines(bench.workspace);
        const QByteArray bytes = bench.File_bytes();
        Pick_entry(list, (list.currentIndex() + 1) % list.count());
        const QStringList changed = Changed_lines(before);
        if (bench.File_bytes() == bytes || changed.isEmpty())
            return;  // a selector, or a line that the report leaves out
        // An entry that names several sources may take a line for each.
        const QString shown = list.currentText();
        const QStringList after = Valued_lines(bench.workspace);
        const auto shows_part = [&](const QString& part) {
            return Shows(after, [&](const QString& value) { return value == part; });
        };
        if (!Shows(changed, [&](const QString& value) { return value == shown; }) &&
            !std::ranges::all_of(shown.split(" / "), shows_part))
            disagreements << field + " shows " + shown + ", the report " + changed.join(" | ");
    });
    EXPECT_THAT(disagreements, IsEmpty());
}

TEST(ProfileAndReport, ProgramsTypedOnThePagesReadTheSameInTheReport) {
    for (const char* designation : {"Q730", "Q740"}) {
        SCOPED_TRACE(designation);
        WindowBench bench(designation);
        bench.workspace.configuration().trailer().group_include.fill(true);
        bench.workspace.configuration().trailer().report_summary_only = false;
        bench.Value("process variable 1 source") = 7;  // levels with one decimal place
        bench.Value("eng 1 dp") = 1;

        // Three programs of a few segments each, and the levels and times of their segments.
        const User programs = bench.Open("Form68");
        struct Typed {
            const char* box;
            const char* text;
            QString row;
        };
        const std::vector<Typed> on_programs = {
            {"Text6", "1", "program 1 start segment"},
            {"Text11", "3", "program 1 end segment"},
            {"Text7", "4", "program 2 start segment"},
            {"Text12", "7", "program 2 end segment"},
            {"Text8", "8", "program 3 start segment"},
            {"Text13", "9", "program 3 end segment"},
            {"Text16", "2.5", "program 1 ramp hysteresis"},
            {"Text22", "0.7", "program 2 soak hysteresis"},
            {"Text28", "12", "program 3 repeat count"},
        };
        for (const Typed& typed : on_programs)
            programs.Enter(typed.box, typed.text);

        const User segments = bench.Open("Form69");
        const std::vector<Typed> on_segments = {
            {"Text1", "20", "segment 1 start value"},
            {"Text2", "120.5", "segment 1 end value"},
            {"Text3", "120.5", "segment 2 end value"},
            {"Text4", "-3.2", "segment 3 end value"},
            {"txtTimeRatePos1", "4.5", "segment 1 ramp rate soak time"},
            {"txtTimeRatePos2", "30", "segment 2 ramp rate soak time"},
            {"txtTimeRatePos3", "0.25", "segment 3 ramp rate soak time"},
        };
        for (const Typed& typed : on_segments)
            segments.Enter(typed.box, typed.text);

        const QString report = Build_report_text(bench.workspace);
        const ControllerStore& store = bench.workspace.controller_store();
        for (const auto& [page, typed_boxes] :
             {std::pair{&programs, on_programs}, {&segments, on_segments}}) {
            for (const Typed& typed : typed_boxes) {
                const QString label = typed.row.endsWith("soak time")
                                          ? Segment_report_label(store, typed.row)
                                          : typed.row;
                // A page shows a whole number with its point, the report without.
                QString shown = page->Text(typed.box);
                if (shown.endsWith('.'))
                    shown.chop(1);
                const QString line =
                    bench.workspace.Translate_text(label) + " #t " + shown + " #n ";
                EXPECT_TRUE(report.contains(line)) << line.toStdString();
            }
        }
    }
}

// Each alarm type belongs to an input, whose places both the page and the report give its trip.
TEST(AlarmsAndReport, ATo420TripReadsAsTheSameNumberForEveryTypeOfItsAlarm) {
    WindowBench bench("TO420");
    bench.workspace.configuration().trailer().group_include.fill(true);
    bench.workspace.configuration().trailer().report_summary_only = false;
    const char* trip_boxes[] = {"Text1", "Text2", "Text3", "Text7"};
    const User page = bench.Open("Form87");
    for (const auto& [first_places, second_places] : {std::pair{2, 3}, {0, 1}, {4, 0}}) {
        bench.Value("input 1 number of decimal places") = first_places;
        bench.Value("input 2 number of decimal places") = second_places;
        for (int type = 0; type <= 8; ++type) {
            SCOPED_TRACE(QString("places %1 and %2, type %3")
                             .arg(first_places)
                             .arg(second_places)
                             .arg(type)
                             .toStdString());
            for (int alarm = 1; alarm <= 4; ++alarm) {
                bench.Value(QString("alarm %1 type").arg(alarm)) = type;
                bench.Value(QString("alarm %1 trip value").arg(alarm)) = -1230 - alarm;
            }
            Q_EMIT bench.workspace.records_changed();
            const QStringList lines = Valued_lines(bench.workspace);
            for (int alarm = 1; alarm <= 4; ++alarm) {
                const QString label = QString("alarm %1 trip value").arg(alarm);
                const std::optional<QString> reported = Reported(lines, label);
                ASSERT_TRUE(reported) << label.toStdString();
                EXPECT_EQ(Leading_number(*reported),
                          Leading_number(page.Text(trip_boxes[alarm - 1])))
                    << reported->toStdString() << " in the report";
            }
        }
    }
}

// The analog output retransmits one input, whose places both the page and the report give its
// range.
TEST(PenRangesAndReport, TheRetransmissionRangeReadsAsItsPageShowsIt) {
    WindowBench bench("TO420");
    bench.workspace.configuration().trailer().group_include.fill(true);
    bench.workspace.configuration().trailer().report_summary_only = false;
    bench.Value("input 1 number of decimal places") = 2;
    bench.Value("input 2 number of decimal places") = 1;
    bench.Value("retransmission high") = 123;
    bench.Value("retransmission low") = -45;
    const User page = bench.Open("Form88");
    for (const auto& [function, high, low] :
         {std::tuple{2, "12.3", "-4.5"}, {1, "1.23", "-0.45"}, {0, "123.", "-45."}}) {
        bench.Value("analog o/p function") = function;
        Q_EMIT bench.workspace.records_changed();
        const QStringList lines = Valued_lines(bench.workspace);
        for (const auto& [label, box, shown] : {std::tuple{"retransmission high", "Text1", high},
                                                {"retransmission low", "Text2", low}}) {
            EXPECT_EQ(page.Text(box), shown) << label << " on the page, function " << function;
            EXPECT_EQ(Reported(lines, label), shown)
                << label << " in the report, function " << function;
        }
    }
}

// A rate alarm's trip has one place, and a resistance's electrical range one: the report prints
// them as their pages show them, not in the process places or a fixed two.
TEST(AlarmsAndInputsAndReport, ARateTripAndAResistancesRangeReadAsTheirPagesShowThem) {
    WindowBench y470("Y470");
    y470.workspace.configuration().trailer().group_include.fill(true);
    y470.workspace.configuration().trailer().report_summary_only = false;
    y470.Value("number of decimal places") = 2;
    const User alarms = y470.Open("Form22");
    alarms.Pick("Combo2", 6);  // "Slow rate"
    alarms.Enter("Text2", "12.8");
    EXPECT_EQ(alarms.Text("Text2"), "12.8");
    EXPECT_EQ(Reported(Valued_lines(y470.workspace), "alarm 2 trip value"), QString("12.8"));

    WindowBench q420("Q420");
    q420.workspace.configuration().trailer().group_include.fill(true);
    q420.workspace.configuration().trailer().report_summary_only = false;
    const User inputs = q420.Open("Form6");
    inputs.Pick("Combo2", 16);  // "Custom"
    inputs.Pick("Combo1", 3);   // "Resistance"
    EXPECT_EQ(inputs.Text("Text2"), "200.0");
    EXPECT_EQ(inputs.Text("Text1"), "40.0");
    const QStringList lines = Valued_lines(q420.workspace);
    EXPECT_EQ(Reported(lines, "electrical range high"), QString("200.0"));
    EXPECT_EQ(Reported(lines, "electrical range low"), QString("40.0"));
}

// A bias shows the places of its ratio/bias block's source, which neither loop need share.
TEST(SetpointsAndReport, TheBiasRowsReadInThePlacesOfTheirBlocksSource) {
    for (const char* designation : {"Q860", "Q730", "Q740"}) {
        SCOPED_TRACE(designation);
        WindowBench bench(designation);
        bench.workspace.configuration().trailer().group_include.fill(true);
        bench.workspace.configuration().trailer().report_summary_only = false;
        bench.Value("template application") = 12;  // cascade, remote set point
        for (const auto& [source, signal] : {std::pair{"process variable 1 source", 7},  // input 1
                                             {"process variable 2 source", 8},           // input 2
                                             {"ratio/bias block 1 source", 9},           // input 3
                                             {"ratio/bias block 2 source", 2}}) {  // an output
            bench.Value(source) = signal;
        }
        bench.Value("eng 1 dp") = 0;
        bench.Value("eng 2 dp") = 2;
        bench.Value("eng 3 dp") = 3;
        const struct {
            const char* row;
            const char* box;
            int raw;
            const char* shown;
        } rows[] = {
            {"bias value", "Text15", -1234, "-1.234"},
            {"bias high limit", "Text7", 1500, "1.500"},
            {"bias low limit", "Text8", -1500, "-1.500"},
            {"cascade bias value", "Text17", 567, "56.7"},
        };
        for (const auto& row : rows)
            bench.Value(row.row) = row.raw;
        const User page = bench.Open("Form52");
        const QStringList lines = Valued_lines(bench.workspace);
        for (const auto& row : rows) {
            EXPECT_EQ(page.Text(row.box), QString(row.shown)) << row.row << " on the page";
            EXPECT_EQ(Reported(lines, row.row), QString(row.shown)) << row.row << " in the report";
        }
    }
}

// A maths block's result has places of its own, which a range or trip that it feeds takes.
TEST(ChartAndAlarmsAndReport, ARangeAndATripFedByAMathsBlockReadAsTheirPagesShowThem) {
    WindowBench bench("BZ630");
    bench.workspace.configuration().trailer().group_include.fill(true);
    bench.workspace.configuration().trailer().report_summary_only = false;
    bench.Value("a1 engineering decimal places") = 0;
    bench.Value("maths 2 eng dp") = 2;
    bench.Value("maths 6 eng dp") = 3;
    bench.Value("trace 1 function") = 1;  // a trend
    bench.Value("paA type") = 1;
    Q_EMIT bench.workspace.records_changed();

    const User chart = bench.Open("Form30");
    chart.Pick("Combo6", 26);  // M2
    chart.Enter("Text7", "0.75");
    const User alarms = bench.Open("Form27");
    alarms.Pick("Combo3", 30);  // M6
    alarms.Enter("Text1", "0.5");
    EXPECT_EQ(chart.Text("Text7"), "0.75");
    EXPECT_EQ(alarms.Text("Text1"), "0.500");

    const QStringList lines = Valued_lines(bench.workspace);
    EXPECT_EQ(Reported(lines, "trend 1 range high"), "0.75");
    EXPECT_EQ(Reported(lines, "paA trip"), "0.500");
}

INSTANTIATE_TEST_SUITE_P(Models, EveryNumberBox,
                         testing::ValuesIn(Every_model_and_its_hidden_fields()),
                         Shown_as_test_name);
}  // namespace
}  // namespace quillon
