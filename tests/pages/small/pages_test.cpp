// How the pages put their rules to work. The rules themselves have tests of their own.

#include "core/ui/curve_plot.h"
#include "pages/small/input_rules.h"
#include "pages/small/operator_rules.h"
#include "pages/small/ramp_soak_diagram.h"
#include "support/window_bench.h"

namespace quillon {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

constexpr int type_b = static_cast<int>(InputConfiguration::type_b);
constexpr int type_k = static_cast<int>(InputConfiguration::type_k);
constexpr int ma_4_20 = static_cast<int>(InputConfiguration::ma_4_20);
constexpr int v_1_5 = static_cast<int>(InputConfiguration::v_1_5);
constexpr int custom_input = static_cast<int>(InputConfiguration::custom);
constexpr int millivolts = static_cast<int>(InputType::millivolts);
constexpr int resistance = static_cast<int>(InputType::resistance);

TEST(SmallPages, LimitsOfOneConfigurationDoNotCutTheNext) {
    const struct {
        const char* model;
        const char* page;
        const char* limiter;
        int narrowing;
        const char* limited;
        int value;
    } cases[] = {
        {"Y470", "Form22", "alarm 1 type", 5, "alarm 1 trip value", 5000},
        {"Q470", "Form6", "input configuration", 12, "electrical range high", 2000},
        {"Q420", "Form7", "setpoint high limit", 50, "fixed setpoint 4", 400},
        {"Q630", "Form19", "engineering range high", 50, "segment 1 end value", 400},
        {"TO420", "Form89", "input 1 configuration", 11, "input 2 configuration", 4},
        {"Q480", "Form47", "engineering range high", 50, "breakpoint y20", 1000},
    };
    for (const auto& [model, page, limiter, narrowing, limited, value] : cases) {
        WindowBench bench(model);
        const QString path = bench.folders.Work_file("wide");
        bench.Value(limited) = value;
        bench.workspace.Save_as(path);

        bench.Value(limiter) = narrowing;
        bench.Open(page);
        const Param& record = *Parameter_named(bench.workspace.configuration(), limited).number();
        EXPECT_FALSE(record.limits().Admit(value)) << page;

        bench.workspace.Open(path);
        EXPECT_EQ(record.value, value) << page;
    }
}

TEST(SmallPages, ARangeThatWasNarrowForAWhileCutsNothingAtTheNextSave) {
    for (const auto& [model, held_page] : {std::pair{"Q420", "Form19"}, {"Q480", "Form47"}}) {
        WindowBench bench(model);
        const QString usual = bench.Open("Form6").Text("Text4");
        bench.Open("Form6").Enter("Text4", "1");
        bench.Open(held_page);
        bench.Open("Form6").Enter("Text4", usual);

        const QByteArray typed = bench.File_bytes();
        bench.workspace.Save_as(bench.folders.Work_file("saved"));
        EXPECT_EQ(bench.File_bytes(), typed) << model;
    }
}

TEST(SmallInputPage, OnlyTheUsersChoiceOfATypeRescalesTheElectricalRange) {
    WindowBench bench("Q420");
    const User page = bench.Open("Form6");
    page.Pick("Combo2", custom_input);
    page.Pick("Combo1", millivolts);
    page.Enter("Text1", "-20");
    page.Type("Text2", "50");
    page.Pick("Combo1", resistance);
    EXPECT_EQ(page.Text("Text1"), "0.0");
    EXPECT_EQ(page.Text("Text2"), "50.0");

    page.Enter("Text2", "640");
    bench.Save_and_reopen();
    EXPECT_EQ(bench.Value("electrical range high"), 6400);
}

TEST(SmallInputPage, ATypePickedWhileTheRangeIsGreyedLeavesItsValues) {
    WindowBench bench("Q420");
    const User page = bench.Open("Form6");
    page.Pick("Combo2", custom_input);
    ASSERT_FALSE(page.Is_enabled("Text2") || page.Is_enabled("Text1"));
    page.Pick("Combo1", resistance);
    EXPECT_EQ(bench.Value("electrical range high"), 2000);
    EXPECT_EQ(bench.Value("electrical range low"), 400);
    EXPECT_EQ(page.Text("Text2"), "200.0");
}

TEST(SmallInputPage, APresetKeepsTheNumbersOfAnElectricalRangeThatWasTyped) {
    WindowBench bench("Q420");
    const User page = bench.Open("Form6");
    page.Pick("Combo2", custom_input);
    page.Pick("Combo1", resistance);
    page.Enter("Text2", "50");
    page.Pick("Combo2", type_k);
    EXPECT_EQ(bench.Value("electrical range high"), 5000);

    page.Pick("Combo2", custom_input);
    EXPECT_EQ(page.Text("Text2"), "50.00");
}

TEST(SmallInputPage, ALoadedElectricalRangeIsNotTakenOverByTheOneShownBefore) {
    WindowBench bench("Q420");
    const User page = bench.Open("Form6");
    page.Pick("Combo2", ma_4_20);
    const QString path = bench.folders.Work_file("current");
    bench.workspace.Save_as(path);
    page.Pick("Combo2", v_1_5);
    ASSERT_EQ(page.Text("Text2"), "5.00");

    bench.workspace.Open(path);
    EXPECT_EQ(bench.Value("electrical range low"), 400);
    EXPECT_EQ(bench.Value("electrical range high"), 2000);
    EXPECT_EQ(page.Text("Text2"), "20.00");
}

TEST(SmallInputPage, PickingTheShownConfigurationAgainKeepsTheRangeTyped) {
    WindowBench bench("Q420");
    const User page = bench.Open("Form6");
    page.Pick("Combo2", type_k);
    page.Enter("Text4", "500");
    bench.workspace.Set_changes_made(false);

    page.Pick("Combo2", type_k);
    EXPECT_EQ(bench.Value("engineering range high"), 500);
    EXPECT_TRUE(bench.workspace.changes_made());
    page.Pick("Combo2", type_b);
    EXPECT_EQ(bench.Value("engineering range high"), 1800);
}

TEST(SmallInputPage, TheTypedRangeChoosesThePlacesAndLeadsTheRemoteSetpoint) {
    WindowBench bench("Q630");
    bench.Value("option board") = 2;
    const User page = bench.Open("Form6");
    page.Enter("Text4", "100.5");
    EXPECT_TRUE(page.Is_ticked("Option3D1(1)"));
    EXPECT_EQ(page.Text("Text5"), "-10.0");
    EXPECT_EQ(page.Text("Text7"), "100.5");
}

TEST(SmallInputPage, LeavingTheRangesHighEndSparesTheRemoteSetpointsLowEnd) {
    const struct {
        const char* model;
        int assignment;
        Qt::Key key;
        int remote_low, remote_high;
    } cases[] = {
        {"Q420", 1, Qt::Key_Tab, 7, 50},       {"Q420", 1, Qt::Key_Return, -100, 50},
        {"Q420", 6, Qt::Key_Tab, 7, 1300},     {"Q420", 6, Qt::Key_Return, 7, 1300},
        {"Q630", 6, Qt::Key_Tab, 7, 50},       {"Q630", 6, Qt::Key_Return, 7, 1300},
        {"Q630", 7, Qt::Key_Return, -100, 50},
    };
    for (const auto& [model, assignment, key, remote_low, remote_high] : cases) {
        SCOPED_TRACE(testing::Message() << model << " " << assignment << " " << key);
        WindowBench bench(model);
        bench.Open("Form4").Pick("Combo6", assignment);
        bench.Value("remote setpoint range low") = 7;
        const User page = bench.Open("Form6");
        page.Press("Text4", Qt::Key_Return);  // With nothing typed, it copies nothing.
        page.Type("Text4", "50");
        page.Press("Text4", key);
        EXPECT_EQ(bench.Value("remote setpoint range low"), remote_low);
        EXPECT_EQ(bench.Value("remote setpoint range high"), remote_high);
    }
}

TEST(SmallLineariserPage, OpensFromTheInputPageAndDrawsWhatIsTyped) {
    WindowBench bench("Y470");
    const User inputs = bench.Open("Form6");
    EXPECT_FALSE(inputs.Is_enabled("Command3D2"));
    inputs.Pick("Combo2", 3);
    inputs.Pick("Combo3", static_cast<int>(Lineariser::custom));
    inputs.Click("Command3D2");

    const User page(bench.window.page_area().Window_named("Form47")->page());
    page.Enter("Text40", "250");
    EXPECT_EQ(bench.Value("breakpoint y20"), 1000);
    page.Enter("Text5", "4.5");
    EXPECT_THAT(dynamic_cast<CurveView&>(page.Find("Picture1")).points(),
                ElementsAre(QPoint(400, 0), QPoint(480, 50)));
}

TEST(SmallLineariserPage, AnEmptyRangeKeepsItsAxisAtAFixedScale) {
    WindowBench bench("Y480");
    for (const char* end : {"electrical range low", "electrical range high"})
        bench.Value(end) = 400;
    for (const char* end : {"engineering range low", "engineering range high"})
        bench.Value(end) = -50;
    const User page = bench.Open("Form47");
    const Curve& curve = dynamic_cast<CurveView&>(page.Find("Picture1")).curve();
    // 16.00 electrical units across, 1000 raw engineering units up.
    EXPECT_DOUBLE_EQ(Fraction_along(curve.x, 400 + 800), 0.5);
    EXPECT_DOUBLE_EQ(Fraction_along(curve.y, -50 + 500), 0.5);
}

TEST(ControllerSetupPage, LastIsKeptUntilItsTickIsCleared) {
    WindowBench bench("Q420");
    const User page = bench.Open("Form9");
    page.Enter("Text2", "42.5");
    page.Click("Check3D1");
    EXPECT_EQ(page.Text("Text2"), "Last");
    EXPECT_FALSE(page.Is_enabled("Text2"));
    EXPECT_EQ(bench.Value("configured output"), 1101);
    page.Click("Check3D1");
    EXPECT_EQ(page.Text("Text2"), "42.5");

    page.Pick("Combo1", 1);
    EXPECT_EQ(page.Text("Text3"), "last");
    page.Click("Command3D1");
    EXPECT_EQ(bench.Open("Form9").Text("Text3"), "0.0");
}

// The start-up mode's rule runs last at a turn to the page, so "Last" is then worked as a number.
TEST(ControllerSetupPage, ATurnToThePageLetsTheManualOutputBeWorkedAtLastUntilItIsUsed) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Tab}) {
        SCOPED_TRACE(key);
        WindowBench bench("Q630");
        User page = bench.Open("Form9");
        page.Pick("Combo1", static_cast<int>(PowerFailure::full_output));
        page.Pick("Combo1", static_cast<int>(PowerFailure::custom));
        page.Click("Check3D2");
        EXPECT_EQ(page.Text("Text3"), "Last");
        EXPECT_FALSE(page.Is_enabled("Text3"));

        page.Click("Command3D1");
        page = bench.Open("Form9");
        EXPECT_EQ(page.Text("Text3"), "Last");
        EXPECT_TRUE(page.Is_enabled("Text3"));
        EXPECT_TRUE(page.Is_ticked("Check3D2") && page.Is_enabled("Check3D2"));

        page.Press("Text3", key);
        EXPECT_EQ(bench.Value("power failure output"), last_output_sentinel);
        EXPECT_EQ(page.Text("Text3"), "Last");
        EXPECT_FALSE(page.Is_enabled("Text3"));
    }
}

TEST(ControllerSetupPage, APickOfTheStartupModeLetsTheManualOutputBeWorkedAtLast) {
    constexpr int manual_start = 1;
    WindowBench bench("Q630");
    const User page = bench.Open("Form9");
    page.Pick("Combo1", static_cast<int>(PowerFailure::custom));
    page.Pick("Combo5", manual_start);
    page.Click("Check3D2");
    ASSERT_FALSE(page.Is_enabled("Text3"));

    page.Pick("Combo5", manual_start);
    EXPECT_EQ(page.Text("Text3"), "Last");
    EXPECT_TRUE(page.Is_enabled("Text3") && page.Is_enabled("Check3D2"));
}

TEST(SmallSetpointsPage, EnablingFollowsTheTypeThatIsLoaded) {
    WindowBench bench("Q420");
    const User page = bench.Open("Form7");
    page.Pick("Combo1", 3);
    bench.Save_and_reopen();
    EXPECT_TRUE(page.Is_enabled("Text4"));
    EXPECT_FALSE(page.Is_enabled("Text3"));
    EXPECT_EQ(page.Text("Text3"), "500.");
    EXPECT_EQ(page.Text("Combo2"), "");

    bench.workspace.New_configuration();
    EXPECT_FALSE(page.Is_enabled("Text4"));
}

TEST(SmallProfilePage, CopiesFollowTheEndValueAndInfiniteGivesBackTheRepeats) {
    WindowBench bench("Q630");
    const User page = bench.Open("Form19");
    page.Enter("Text2", "5000");
    EXPECT_EQ(page.Text("Text7"), "1300.");
    EXPECT_EQ(page.Text("Text4"), "1300.");

    page.Enter("Text11", "7");
    page.Click("Check3D1");
    EXPECT_EQ(bench.Value("repeats"), 100);
    page.Click("Check3D1");
    EXPECT_EQ(bench.Value("repeats"), 7);
}

// Ramps of 100 and 50 raw at rates of 10 and 5 raw, which have a place more than the values
// up to 3 places; soaks of 1.0 and 2.0.
TEST(SmallProfilePage, TheDiagramDrawsEverySegmentOnOneTimeScale) {
    for (const auto& [places, ramp_time] : {std::pair{0, 100.0}, {2, 100.0}, {3, 10.0}}) {
        SCOPED_TRACE(places);
        WindowBench bench("Q420");
        for (const auto& [name, value] : {std::pair{"segment 1 start value", 0},
                                          {"segment 1 end value", 100},
                                          {"segment 1 ramp rate", 10},
                                          {"segment 2 soak time", 10},
                                          {"segment 3 end value", 50},
                                          {"segment 3 ramp rate", 5},
                                          {"segment 4 soak time", 20},
                                          {"number of decimal places", places}})
            bench.Value(name) = value;
        const User page = bench.Open("Form19");
        const auto lines = page.Find<RampSoakDiagram>("Panel3D2").Segment_lines();

        const double per_unit = lines[1].dx();
        ASSERT_GT(per_unit, 0);
        std::vector<double> times;
        for (const QLineF& line : lines)
            times.push_back(line.dx() / per_unit);
        const auto near = [](double time) { return DoubleNear(time, 1e-9); };
        EXPECT_THAT(times, ElementsAre(near(ramp_time), near(1), near(ramp_time), near(2)));
        for (std::size_t segment = 1; segment < lines.size(); ++segment)
            EXPECT_EQ(lines[segment].p1(), lines[segment - 1].p2()) << segment;
    }
}

TEST(SmallTotaliserPage, TypedDecimalsMoveThePointOfBothPresets) {
    WindowBench bench("Q470");
    const User page = bench.Open("Form21");
    page.Enter("Text1", "12.3456");
    EXPECT_EQ(bench.Value("preset value"), 12346);
    EXPECT_TRUE(page.Is_ticked("Option3D1(3)"));
    EXPECT_EQ(page.Text("Text2"), "100.000");
}

TEST(PenHardwarePage, OkTakesInput2FromTheOtherPagesOfATO421) {
    WindowBench bench("TO420");
    bench.Open("Form89").Click("Option3D1(1)");
    const User page = bench.Open("Form86");
    page.Click("Option3D1(1)");
    EXPECT_TRUE(bench.workspace.changes_made());
    EXPECT_THAT(page.Codes("Combo6"), ElementsAre(1, 3, 5));

    page.Click("Command3D1");
    EXPECT_EQ(bench.Value("alarm 3 type"), 0);
    EXPECT_EQ(bench.Value("alarm 4 type"), 0);
    const User alarms = bench.Open("Form87");
    EXPECT_THAT(alarms.Codes("Combo5"), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(alarms.Text("Combo3"), "None");
    EXPECT_FALSE(bench.Open("Form88").Is_shown("Text5"));
    const User inputs = bench.Open("Form89");
    EXPECT_FALSE(inputs.Is_shown("Option3D1(1)"));
    EXPECT_EQ(inputs.Text("Combo1"), "Type K thermocouple");
}

TEST(SmallAlarmsPage, ARefreshOfATO421ClearsEveryAlarmOfInput2AsNoEdit) {
    const struct {
        int instrument_type;
        std::vector<int> types;  ///< Of alarms 1 to 4, after the refresh.
    } cases[] = {{1, {0, 0, 0, 0}}, {2, {5, 6, 7, 8}}};
    for (const auto& [instrument_type, types] : cases) {
        SCOPED_TRACE(testing::Message() << "instrument type " << instrument_type);
        WindowBench bench("TO420");
        bench.Value("instrument type") = instrument_type;
        for (int alarm = 1; alarm <= 4; ++alarm)
            bench.Value(QString("alarm %1 type").arg(alarm)) = 4 + alarm;
        bench.Open("Form87");
        EXPECT_THAT((std::vector{bench.Value("alarm 1 type"), bench.Value("alarm 2 type"),
                                 bench.Value("alarm 3 type"), bench.Value("alarm 4 type")}),
                    testing::ElementsAreArray(types));
        EXPECT_FALSE(bench.workspace.changes_made());
    }
}

TEST(PenHardwarePage, ChartSpeedsPageByTen) {
    WindowBench bench("TO420");
    bench.Open("Form86").Press("HScroll2", Qt::Key_PageDown);
    EXPECT_EQ(std::abs(bench.Value("fast chart speed") - 120), 10);
}

TEST(PenInputsPage, ARangeOfTheUsersOutlivesActivationAndOpen) {
    WindowBench bench("TO420");
    const User page = bench.Open("Form89");
    page.Pick("Combo1", type_b);
    EXPECT_EQ(page.Text("Text5"), "1800.");
    page.Enter("Text5", "2.55");
    page.Pick("Combo4", 1);
    bench.Save_and_reopen();
    EXPECT_EQ(page.Text("Text5"), "2.55");
    EXPECT_EQ(page.Text("Combo4"), "Degrees F");

    page.Pick("Combo1", ma_4_20);
    page.Type("Text6", "1.5");
    page.Click("Option3D1(1)");
    EXPECT_EQ(bench.Value("input 1 engineering range low"), 15);
    EXPECT_THAT(page.Codes("Combo1"), ElementsAre(9, 10, 11, 12, 13, 14, 15, 16));
}

}  // namespace
}  // namespace quillon
