#include "store/memory_card.h"
#include "store/recorder_codes.h"
#include "support/window_bench.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

TEST(ChartControlPage, FanfoldPaperIsShortAndHidesTwoBoxes) {
    WindowBench bench("TW420B");
    const User page = bench.Open("Form29");
    page.Pick("Combo4", static_cast<int>(ChartType::fanfold));
    EXPECT_EQ(page.Text("Text4"), "12.");
    EXPECT_FALSE(page.Is_shown("Check3D6") || page.Is_shown("Check3D9"));
    page.Enter("Text4", "16");
    EXPECT_EQ(page.Text("Text4"), "15.");

    bench.Value("chart length") = 30;
    bench.Save_and_reopen();
    EXPECT_EQ(page.Text("Text4"), "15.");
    EXPECT_FALSE(bench.workspace.changes_made());

    bench.workspace.New_configuration();
    EXPECT_TRUE(page.Is_shown("Check3D6") && page.Is_shown("Check3D9"));
    page.Pick("Combo4", static_cast<int>(ChartType::fanfold));
    page.Pick("Combo4", static_cast<int>(ChartType::roll));
    EXPECT_TRUE(page.Is_shown("Check3D6") && page.Is_shown("Check3D9"));
}

TEST(ChartControlPage, EachLoadShowsTheBoxesThatItsChartTypeCallsFor) {
    const struct {
        const char* model;
        const char* command;
    } loads[] = {
        {"TW420B", "mnunew"},
        {"TW420B", "mnuopen"},
        {"TW420B", "mnuupld"},
        {"TW420A", "mnucardin"},
    };
    for (const auto& [model, command] : loads) {
        SCOPED_TRACE(testing::Message() << model << " " << command);
        WindowBench bench(model);
        const User page = bench.Open("Form29");
        // Whether "Glance view enable" and "Automatic Rewind enable" stand.
        const auto boxes = [&] {
            return std::pair{page.Is_shown("Check3D6"), page.Is_shown("Check3D9")};
        };
        const std::pair both{true, true};
        const std::pair neither{false, false};

        // The standard configuration, on roll paper, is where each command finds it.
        const QString file =
            bench.folders.Work_file(QString("roll.") + bench.workspace.model().extension);
        const QString card = bench.folders.Work_file(QString("roll.") + memory_card_extension);
        bench.workspace.Save_as(file);
        bench.line.device.memory = bench.workspace.Make_image();
        Write_memory_card(bench.workspace.model(), card, bench.line.device.memory);
        const auto load_roll = [&] {
            if (command == std::string_view("mnuopen"))
                bench.responder.Will_choose_file(file);
            if (command == std::string_view("mnucardin"))
                bench.responder.Will_choose_file(card);
            bench.Trigger(command);
            bench.responder.Take_messages();  // The upload reminds of the frame to be in.
            EXPECT_EQ(bench.Value("chart type"), static_cast<int>(ChartType::roll));
        };

        page.Pick("Combo4", static_cast<int>(ChartType::fanfold));
        EXPECT_EQ(boxes(), neither);
        bench.responder.Will_answer(QMessageBox::No);  // To saving the change first.
        load_roll();
        EXPECT_EQ(boxes(), both);

        bench.Value("chart type") = static_cast<int>(ChartType::fanfold);
        bench.Save_and_reopen();
        EXPECT_EQ(boxes(), neither);
        load_roll();
        EXPECT_EQ(boxes(), both);
    }
}

TEST(ChartControlPage, FanfoldPaperLoadedFromAFileLeavesTheBoxesUntilATypeIsChosen) {
    WindowBench bench("TW420A");
    bench.Value("chart type") = static_cast<int>(ChartType::fanfold);
    bench.Save_and_reopen();
    bench.workspace.Reload_page("Form29");
    const User page = bench.Open("Form29");
    EXPECT_TRUE(page.Is_shown("Check3D6") && page.Is_shown("Check3D9"));
    page.Pick("Combo4", static_cast<int>(ChartType::fanfold));
    EXPECT_FALSE(page.Is_shown("Check3D6") || page.Is_shown("Check3D9"));
}

TEST(ChartControlPage, BothOkButtonsPutThePageAwayWithoutMarkingAChange) {
    for (const char* ok : {"Command3D1", "SSCommand1"}) {
        WindowBench bench("BZ630");
        const PageWindow& window = *bench.window.page_area().Window_named("Form29");
        User(bench.Open("Form29")).Click(ok);
        EXPECT_TRUE(window.isMinimized()) << ok;
        EXPECT_FALSE(bench.workspace.changes_made()) << ok;
    }
}

TEST(ChartControlPage, ATw630sTypeBecomesRollOnlyWhenThePageIsLoaded) {
    WindowBench bench("BX630");
    bench.Value("chart type") = 1;
    bench.Save_and_reopen();
    EXPECT_TRUE(bench.Open("Form29").Is_shown("Check3D6"));
    EXPECT_THAT(bench.Rows_changed_by([&] { bench.workspace.Reload_page("Form29"); }),
                ElementsAre("chart type"));
}

TEST(ChartRecordPage, MarginListsKeepTheLabelOfWhatBuiltThemLast) {
    WindowBench bench("BZ630");
    bench.Value("zone 1 number") = 2;
    bench.Value("zone 2 number") = 5;
    const User page = bench.Open("Form30");
    const auto labelled = [&](const QString& left, const QString& right) {
        EXPECT_EQ(page.Find("Combo8").accessibleName(), left);
        EXPECT_EQ(page.Find("Combo9").accessibleName(), right);
    };
    const auto move_bar_on = [&] {
        page.Find<QScrollBar>("HScroll1").triggerAction(QAbstractSlider::SliderSingleStepAdd);
    };

    // An activation and the zone box build the lists after the refresh, the bar before it.
    labelled("zone 2 left margin", "zone 2 right margin");
    move_bar_on();
    labelled("Zone 3 left margin", "Zone 3 right margin");
    page.Press("Text4", Qt::Key_Tab);
    labelled("zone 3 left margin", "zone 3 right margin");
    move_bar_on();
    page.Press("Text4", Qt::Key_Return);
    labelled("zone 4 left margin", "zone 4 right margin");
    page.Press("Text2", Qt::Key_Return);
    labelled("Zone 4 left margin", "Zone 4 right margin");
    page.Type("Text4", "7");
    labelled("zone 4 left margin", "zone 4 right margin");
    page.Press("Text4", Qt::Key_Return);
    labelled("zone 7 left margin", "zone 7 right margin");
    page.Pick("Combo1", 2);
    labelled("Zone 5 left margin", "Zone 5 right margin");

    // Zone 0 has no lists to build.
    page.Pick("Combo1", 1);
    page.Enter("Text4", "0");
    labelled("Zone 0 left margin", "Zone 0 right margin");
    bench.Open("Form30");
    labelled("Zone 0 left margin", "Zone 0 right margin");
    EXPECT_EQ(bench.Value("zone 1 number"), 0);
}

TEST(ChartRecordPage, ListsAndPlacesFollowTheTrace) {
    WindowBench bench("BZ630");
    bench.Value("scale print interval") = 19;
    bench.Value("a1 engineering decimal places") = 2;
    const User page = bench.Open("Form30");
    EXPECT_THAT(page.Codes("Combo4"), SizeIs(7));

    page.Pick("Combo1", 7);
    EXPECT_THAT(page.Codes("Combo4"), SizeIs(8));
    EXPECT_EQ(page.Text("Text2"), "off");
    EXPECT_FALSE(page.Is_shown("Combo6") || page.Is_shown("Text7") || page.Is_enabled("Combo8"));
    page.Click("Option3D1(1)");
    EXPECT_EQ(page.Text("Text7"), "10.00");
    page.Pick("Combo6", 2);
    EXPECT_EQ(page.Text("Text7"), "100.0");

    page.Enter("Text4", "3");
    EXPECT_THAT(page.Codes("Combo8"), SizeIs(11));
    page.Pick("Combo8", 4);
    EXPECT_THAT(bench.Rows_changed_by([&] { page.Pick("Combo9", 2); }),
                ElementsAre("zone 3 right margin"));
    EXPECT_EQ(bench.Value("zone 3 right margin"), 5);
}

TEST(ChartRecordPage, TheScalePrintIntervalShowsTheLoadedValueWhateverTheTrace) {
    for (const TraceFunction function : {TraceFunction::none, TraceFunction::event}) {
        WindowBench bench("BZ630");
        bench.Value("trace 1 function") = static_cast<int>(function);
        const User page = bench.Open("Form30");
        page.Enter("Text2", "25");
        bench.Value("scale print interval") = 60;
        bench.Save_and_reopen();
        EXPECT_EQ(page.Text("Text2"), "60");
    }
}

TEST(PenFunctionPage, AnEventsZoneIsCountedFromOne) {
    WindowBench bench("TW420A");
    const User page = bench.Open("Form77");
    EXPECT_FALSE(page.Is_shown("Text4"));
    page.Click("Option3D1(2)");
    for (const auto& [typed, stored] : {std::pair{"3", 2}, {"0", 0}, {"7", 5}, {"1", 0}}) {
        page.Enter("Text4", typed);
        EXPECT_EQ(bench.Value("event 1 zone"), stored);
        EXPECT_EQ(page.Text("Text4"), QString::number(stored + 1));
        EXPECT_EQ(page.Find<QScrollBar>("HScroll1").value(), stored);
    }
}

TEST(ChartScalingPage, PlacesFitTheLimitsAndPensTheChannels) {
    WindowBench bench("TW420A");
    bench.Value("no. of inputs") = 4;
    bench.Value("scale 1 print pen") = 6;
    const User page = bench.Open("Form81");
    EXPECT_THAT(page.Codes("Combo1"), SizeIs(4));
    EXPECT_THAT(page.Codes("Combo2"), SizeIs(7));
    EXPECT_EQ(page.Text("Combo2"), "Pen 4");

    for (const auto& [typed, shown] : {std::pair{"999.9", "999.9"}, {"120.25", "120.2"}}) {
        page.Enter("Text2", typed);
        EXPECT_EQ(page.Text("Text2"), shown);
    }

    page.Enter("Text1", "0");
    EXPECT_EQ(page.Text("Text1"), "Off");
    bench.workspace.New_configuration();
    EXPECT_EQ(page.Text("Text1"), "60.");
}

// Whether the page is shown or not, and whichever scale it shows.
TEST(ChartScalingPage, EveryPenFollowsTheChannelCountBeforeItCanBeSaved) {
    WindowBench bench("TW420A");
    const auto pens = [&] {
        return std::vector{bench.Value("scale 1 print pen"), bench.Value("scale 6 print pen")};
    };
    bench.Value("no. of inputs") = 4;
    bench.Value("scale 1 print pen") = 6;
    bench.Value("scale 6 print pen") = 5;
    bench.Save_and_reopen();
    EXPECT_THAT(pens(), ElementsAre(4, 4));
    EXPECT_FALSE(bench.workspace.changes_made());

    bench.Open("Form71").Pick("Combo1", 3);
    EXPECT_THAT(pens(), ElementsAre(3, 3));
}

TEST(OperatingLevelPage, ABasicOperatorGreysTheEnablesAndKeepsThem) {
    WindowBench bench("TW420A");
    const User page = bench.Open("Form83");
    EXPECT_THAT(bench.Rows_changed_by([&] { page.Click("SSOption1(0)"); }),
                ElementsAre("operating level complexity"));
    EXPECT_TRUE(page.Is_ticked("Check3D4") && !page.Is_enabled("Check3D4"));
}

TEST(SecurityAccessPage, ATw420bsSecondCodeIsTheThirdPassword) {
    WindowBench bench("TW420B");
    const User page = bench.Open("Form82");
    EXPECT_FALSE(page.Is_shown("Text2"));
    EXPECT_EQ(page.Find("Text3").accessibleName(), "Access 2 security code");
    EXPECT_THAT(bench.Rows_changed_by([&] { page.Enter("Text3", "1234"); }),
                ElementsAre("access 3 security password"));
}

}  // namespace
}  // namespace quillon
