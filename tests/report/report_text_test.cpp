// The report's text: its pieces, its groups, and the rules that replace a line's caption or value.

#include "report/report_text.h"
#include "core/files.h"
#include "store/controller_codes.h"
#include "store/controller_store.h"
#include "store/recorder_codes.h"
#include "store/small_store.h"
#include "support/bench.h"

namespace quillon {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Report : Bench {
    explicit Report(const QString& designation) : Bench(designation) {
        trailer().group_include.fill(true);
        trailer().report_summary_only = false;
    }

    Trailer& trailer() { return workspace.configuration().trailer(); }
    std::string Text() { return Build_report_text(workspace).toStdString(); }

    /// A line as the report writes it.
    static std::string Line(const QString& label, const QString& value) {
        return (label + " #t " + value + " #n ").toStdString();
    }
};

TEST(ReportText, KeepsEveryHashOfTheConfigurationLiteral) {
    Report report("BZ630");
    report.trailer().config_title = "Boiler #2";
    report.trailer().config_comments = "Check #n first\r\nthen #t";
    report.workspace.recorder_store().channel_tag[1].text = "Pump #h";

    const std::string text = report.Text();
    EXPECT_THAT(text, HasSubstr(" #s  #h Boiler ##2  #n #n "));
    EXPECT_THAT(text, HasSubstr(" #n #s Check ##n first #n then ##t #n "));
    EXPECT_THAT(text,
                HasSubstr(Report::Line("A1 channel tag", QString("Pump ##h").leftJustified(21))));

    // Every other "#" begins a token.
    const QString unescaped = QString::fromStdString(text).replace("##", "");
    for (qsizetype at = unescaped.indexOf('#'); at >= 0; at = unescaped.indexOf('#', at + 1)) {
        EXPECT_TRUE(QString("shlnt").contains(unescaped[at + 1]) && unescaped[at - 1] == ' ' &&
                    unescaped[at + 2] == ' ')
            << unescaped.mid(at - 10, 20).toStdString();
    }
}

TEST(ReportText, HoldsOnlyWhatTheContentsChoiceAsksFor) {
    Report report("Q420");
    report.trailer().report_title_flag = false;
    report.trailer().report_comments_flag = false;
    report.trailer().group_include.fill(false);
    EXPECT_EQ(report.Text(), " #s ");

    report.trailer().report_summary_only = true;
    const std::string summary = report.Text();
    EXPECT_THAT(summary, HasSubstr(" #n  #l Hardware #n  #s "));
    for (const TemplateRow& row : report.workspace.configuration().database().rows) {
        if (!row.repsum && !row.repgroup.isEmpty()) {
            EXPECT_THAT(summary, Not(HasSubstr(" " + row.name.toStdString() + " #t ")));
        }
    }
}

// A file may hold any 16-bit word for a flag, and the report tests the words bit by bit: a
// summary word of 1 reports every row of every group, as a custom report of all groups does.
TEST(ReportText, TakesAFilesFlagsAsTheWordsThatItHoldsAndSavesThemBack) {
    Report report("Q420");
    report.trailer().report_title_flag = false;
    report.trailer().report_comments_flag = false;
    const qsizetype groups = report.trailer().group_include.size();
    const QString path = report.folders.Work_file("flags.420");

    const struct {
        int group_word;
        int summary_word;
        bool all_rows;
    } cases[] = {{0, 1, true},      {0, -2, true},  {1, 0, true},
                 {0, 0x7fff, true}, {2, -1, false}, {0, -1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "groups " << c.group_word << ", summary " << c.summary_word);
        report.workspace.New_configuration();
        report.trailer().group_include.fill(true);
        report.trailer().report_summary_only = !c.all_rows;
        report.trailer().report_title_flag = false;
        report.trailer().report_comments_flag = false;
        const std::string expected = report.Text();

        std::vector<int> words(groups, c.group_word);
        words.insert(words.end(), {0, 0, c.summary_word});
        const QByteArray file = With_report_flag_words(report.workspace.configuration(), words);
        Write_file(path, file);
        report.workspace.Open(path);
        EXPECT_EQ(report.Text(), expected);

        report.workspace.Save_as(path);
        EXPECT_EQ(Read_file(path), file);
    }
}

TEST(ReportText, ShowsTheOptionBoardsGroupOnlyWithThatBoard) {
    const struct {
        const char* model;
        int board;
        bool shown;
    } cases[] = {{"Q420", 3, false}, {"Q420", 4, true}, {"Q630", 4, false}, {"Q630", 5, true}};
    for (const auto& c : cases) {
        Report report(c.model);
        report.workspace.small_store().option_board.value = c.board;
        const std::string last =
            report.workspace.configuration().database().group_names.last().toStdString();
        EXPECT_EQ(report.Text().find(" #l " + last + " #n ") != std::string::npos, c.shown)
            << c.model << " with board " << c.board;
    }
}

TEST(ReportText, NamesTheSourceOfEachTo420DigitalInput) {
    Report report("TO420");
    report.workspace.small_store().digital_input_functions.value = 5;
    EXPECT_THAT(report.Text(),
                HasSubstr(" #s digital input functions #n Alarm Ack Source #t None #n "
                          "Chart Fast Source #t Digital Input 1 #n "
                          "Chart Stop Source #t Digital Input 2 #n "));
    report.workspace.small_store().digital_input_functions.value = 9;
    EXPECT_THAT(report.Text(), HasSubstr("Alarm Ack Source #t  #n Chart Fast Source #t  #n "));
}

TEST(ReportText, ShowsATw420CountWholeAsItsPageDoes) {
    Report report("TW420A");
    RecorderStore& store = report.workspace.recorder_store();
    store.totalizer_ana_source[2].value = 5;
    store.tot_preset_dp[2].value = 3;
    for (int digit = 1; digit <= 8; ++digit) {
        store.tot_preset_digits[2][digit].value = digit;
        store.tot_predet_digits[2][digit].value = 9 - digit;
    }
    const std::string text = report.Text();
    EXPECT_THAT(text, HasSubstr(Report::Line("tot 2 preset", "123.45678")));
    EXPECT_THAT(text, HasSubstr(Report::Line("tot 2 predet", "876.54321")));
    store.tot_preset_digits[2][1].value = 0;  // a leading zero is no digit of the number
    store.tot_preset_digits[2][2].value = 0;
    EXPECT_THAT(report.Text(), HasSubstr(Report::Line("tot 2 preset", "3.45678")));
    EXPECT_THAT(text, Not(HasSubstr("tot 2 preset ten millions")));
}

// Only the TW420 keeps its counts in digits: another recorder's count rows print as they stand.
TEST(ReportText, PrintsTheCountRowsOfOtherRecordersUnderTheirOwnNames) {
    Report report("BZ630");
    report.Value("totalizer 1 type") = 1;
    report.Value("tot 1 preset") = 1234;
    report.Value("tot 1 preset dp") = 2;
    const std::string text = report.Text();
    EXPECT_THAT(text, HasSubstr(Report::Line("tot 1 preset dp", "2")));
    EXPECT_THAT(text, Not(HasSubstr(Report::Line("tot 1 preset", "0"))));
}

// A value that a rule divides, or reads from a count, is a number in plain form.
TEST(ReportText, WritesTheNumbersThatItsRulesWorkOutInPlainForm) {
    Report q420("Q420");
    q420.Value("number of decimal places") = 1;
    q420.Value("fixed setpoint 1") = 1234;
    EXPECT_THAT(q420.Text(), HasSubstr(Report::Line("fixed setpoint 1", "123.4")));

    Report bz630("BZ630");
    bz630.workspace.recorder_store().engineering_decimal_places[2].value = 2;
    bz630.workspace.recorder_store().engineering_range_high[2].value = 12345;
    EXPECT_THAT(bz630.Text(), HasSubstr(Report::Line("A2 engineering range high", "123.45")));
    RecorderStore& flow = bz630.workspace.recorder_store();
    flow.maths_function[2].Set(Tw630Maths::mass_flow_root);
    flow.maths_pres_ref[2].value = 1013;
    flow.maths_mass_pres_ref_dp[2].value = 1;
    EXPECT_THAT(bz630.Text(), HasSubstr(Report::Line("maths 2 pres ref", "101.3")));
    flow.maths_pres_ref[2].value = 1010;
    EXPECT_THAT(bz630.Text(), HasSubstr(Report::Line("maths 2 pres ref", "101")));

    Report tw420("TW420A");
    RecorderStore& store = tw420.workspace.recorder_store();
    store.maths_function[1].value = 1;
    store.tw420_maths_input[1][1].type.Set(MathsInputType::constant);
    store.tw420_maths_input[1][1].constant.value = 1250;
    store.tw420_maths_input[1][1].constant_dp.value = 2;
    EXPECT_THAT(tw420.Text(), HasSubstr(Report::Line("maths 1 constant a", "12.5")));
    store.maths_function[2].Set(Tw420Maths::mass_flow_linear);
    store.maths_mass_scale_const[2].value = 300;
    store.maths_mass_scale_const_dp[2].value = 2;
    store.maths_mass_ref[2].value = 2105;
    store.maths_mass_ref_dp[2].value = 1;
    EXPECT_THAT(tw420.Text(), HasSubstr(Report::Line("Maths 2 scaling const", "3")));
    EXPECT_THAT(tw420.Text(), HasSubstr(Report::Line("Maths 2 ref temp", "210.5")));

    Report q860("Q860");
    ControllerStore& controller = q860.workspace.controller_store();
    controller.control_output_type.Set(ControlOutputType::valve_without_feedback);
    controller.input[1].engineering_dp.value = 2;
    controller.valve_deadband.value = 150;
    EXPECT_THAT(q860.Text(), HasSubstr(Report::Line("motorised valve deadband", "1.5")));
    controller.control_output_type.Set(ControlOutputType::valve_with_feedback);
    EXPECT_THAT(q860.Text(), HasSubstr(Report::Line("motorised valve deadband", "15")));

    Report to420("TO420");
    to420.Value("alarm 1 type") = 1;
    to420.Value("input 1 number of decimal places") = 2;
    to420.Value("alarm 1 trip value") = 150;
    EXPECT_THAT(to420.Text(), HasSubstr(Report::Line("alarm 1 trip value", "1.5")));
}

TEST(ReportText, CaptionsAProfileSegmentByWhatItHolds) {
    Report report("Q740");
    EXPECT_THAT(report.Text(), HasSubstr(Report::Line("Segment 1 soak time", "0.0")));
}

}  // namespace
}  // namespace quillon
