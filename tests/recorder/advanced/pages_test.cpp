#include <tuple>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "store/recorder_codes.h"
#include "support/window_bench.h"

namespace quillon {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

void Switch_level(WindowBench& bench) {
    bench.window.page_area().Window_named("Form43")->Bring_up();
    Settle();
}

TEST(RecorderLevels, SwitchingKeepsEveryEditAndIsNoChangeItself) {
    for (const char* designation : {"BZ630", "TW420A"}) {
        WindowBench bench(designation);
        const QByteArray standard = bench.File_bytes();
        for (int times = 0; times < 4; ++times)
            Switch_level(bench);
        EXPECT_FALSE(bench.workspace.changes_made());
        EXPECT_EQ(bench.File_bytes(), standard);

        const User page = bench.Open("Form40");
        page.Pick("Combo1", 16);
        page.Type("Text12", "45.5");
        Switch_level(bench);
        Switch_level(bench);
        EXPECT_TRUE(bench.workspace.changes_made());
        EXPECT_EQ(bench.Value("cl1 bpy 17"), 455);
        EXPECT_EQ(bench.Open("Form40").Text("Combo1"), "1 to 5");
    }
}

TEST(RecorderLineariser, OnlyTheLastFramesOkShowsAndPutsThePageAway) {
    for (const auto& [designation, ok, frame] :
         {std::tuple{"BZ630", "Command3D1", "Custom Lineariser 2"},
          {"TW420A", "Command3D2", "Custom Lineariser 1"}}) {
        WindowBench bench(designation);
        const User page = bench.Open("Form40");
        QStringList shown;
        for (const QPushButton* button : page.window().findChildren<QPushButton*>()) {
            if (button->isVisible())
                shown << button->objectName();
        }
        EXPECT_THAT(shown, ElementsAre(ok)) << designation;
        const QGroupBox* around = Frame_around(page.Find(ok));
        EXPECT_EQ(around ? around->title() : QString(), frame) << designation;

        page.Click(ok);
        EXPECT_TRUE(bench.window.page_area().Window_named("Form40")->isMinimized()) << designation;
    }
}

TEST(RecorderLogic, TheBz630PreviewLinesStandInABorderEach) {
    WindowBench bench("BZ630");
    const User page = bench.Open("Form39");
    for (const char* line : {"Label1", "Label2", "Label3"})
        EXPECT_NE(page.Find<QLabel>(line).frameShape(), QFrame::NoFrame) << line;
}

TEST(MessageBlocks, TheTw420ListsItsOperatorMessageAndLowersOnlyTheFirstPen) {
    WindowBench bench("TW420A");
    bench.Value("no. of inputs") = 2;
    bench.Value("message block 1 color") = bench.Value("message block 2 color") = 5;
    const User page = bench.Open("Form80");
    EXPECT_EQ(bench.Value("message block 1 color"), 2);
    EXPECT_EQ(bench.Value("message block 2 color"), 5);
    EXPECT_FALSE(page.Is_shown("Text1") || page.Is_shown("Text2"));

    page.Pick("Combo1", 14);
    EXPECT_THAT(page.Codes("Combo3"), ElementsAre(0, 1, 2, 3));
    page.Type("Text1", "Block");
    page.Pick("Combo1", 15);
    page.Enter("Text2", "Operator");
    EXPECT_FALSE(page.Is_shown("Text1"));
    EXPECT_EQ(bench.workspace.recorder_store().message_block[14].text, "Block");
    EXPECT_EQ(bench.workspace.recorder_store().operator_message.text, "Operator");

    page.Pick("Combo1", 1);
    page.Pick("Combo3", 3);
    bench.Save_and_reopen();
    EXPECT_EQ(page.Text("Combo3"), "Pen 3");
}

TEST(PrintValues, TheSelectorNamesTheSignalThatIsEdited) {
    WindowBench bench("BZ630");
    bench.Value("bz630 no of inputs") = 7;
    const User page = bench.Open("Form35");
    page.Pick("Combo1", 14);
    bench.workspace.Activate_all_pages();
    EXPECT_EQ(page.Text("Combo1"), "Analog Input C2");
    page.Click("Check3D2");
    EXPECT_EQ(bench.Value("print value c2"), 2);
    page.Click("Check3D1");
    EXPECT_EQ(bench.Value("print value c2"), 3);

    bench.Value("bz630 no of inputs") = 0;
    bench.workspace.Activate_all_pages();
    EXPECT_THAT(page.Codes("Combo1"), SizeIs(11));
    EXPECT_EQ(page.Text("Combo1"), "Analog Input A1");
    EXPECT_FALSE(page.Is_ticked("Check3D1"));
}

TEST(RecorderTotalisers, ABz630PresetIsShownAsItWasTyped) {
    WindowBench bench("BZ630");
    const User page = bench.Open("Form36");
    page.Pick("Combo1", 12);
    page.Click("Option3D1(2)");
    EXPECT_FALSE(page.Is_enabled("Text6") || page.Is_shown("Text1"));
    page.Pick("Combo2", 1);
    EXPECT_EQ(bench.Value("totalizer 12 dig source"), 1);

    page.Enter("Text7", "1000");
    page.Enter("Text6", "50");
    EXPECT_EQ(page.Text("Text7"), "1000.0000");
    EXPECT_EQ(page.Text("Text6"), "50.0000");
    EXPECT_EQ(bench.Value("tot 12 preset"), 500000);
    page.Enter("Text7", "12.5");
    page.Enter("Text6", "50");
    EXPECT_EQ(page.Text("Text7"), "12.500000");
    EXPECT_EQ(page.Text("Text6"), "50.000000");
    EXPECT_EQ(bench.Value("tot 12 preset"), 50000000);
    page.Click("Option3D4(0)");
    EXPECT_EQ(bench.workspace.recorder_store().tot_count_dir[12].English_text(), "Down");
}

TEST(RecorderTotalisers, TheTw420SharesOneFormatAndKeepsARateBeyondItsBar) {
    WindowBench bench("TW420A");
    const User page = bench.Open("Form73");
    EXPECT_FALSE(page.Is_enabled("Text6") || page.Is_enabled("Command3D2"));
    page.Pick("Combo2", 5);

    page.Enter("Text6", "12.5");
    page.Enter("Text6", "twelve");
    EXPECT_EQ(page.Text("Text6"), "12.500000");
    EXPECT_EQ(page.Text("Text7"), "99.999999");
    page.Enter("Text1", "12.34");
    page.Click("SSOption3");
    EXPECT_EQ(page.Text("Text1"), "1.234");
    EXPECT_EQ(page.Find<QScrollBar>("HScroll1").value(), 1000);
    page.Click("Option3D4(1)");
    EXPECT_EQ(bench.workspace.recorder_store().tot_count_dir[1].English_text(), "Down");

    page.Pick("Combo1", no_totaliser);
    EXPECT_FALSE(page.Is_enabled("Combo2") || page.Is_enabled("Text6"));
}

TEST(TotalPrint, TakesAnotherTotaliserOnlyWhenItIsActivatedAgain) {
    WindowBench bench("BZ630");
    PageArea& area = bench.window.page_area();
    User totalisers = bench.Open("Form36");
    totalisers.Pick("Combo1", 4);
    totalisers.Click("Command3D2");
    PageWindow& window = *area.Window_named("Form37");
    const User page(window.page());
    const auto shows = [&](const QString& totaliser) {
        EXPECT_EQ(page.Text("Panel3D2"), totaliser);
        EXPECT_EQ(page.Find("Combo1").accessibleName(), totaliser + " Print Pen");
        EXPECT_EQ(page.Find("Combo2").accessibleName(), totaliser + " Print Pen Source");
    };

    totalisers = bench.Open("Form36");
    totalisers.Pick("Combo1", 9);
    shows("Totalizer 4");
    totalisers.Click("Command3D2");
    shows("Totalizer 4");
    EXPECT_EQ(area.activeSubWindow(), area.Window_named("Form36"));

    window.Bring_up();
    Settle();
    shows("Totalizer 9");
    EXPECT_THAT(bench.Rows_changed_by([&] { page.Alter("Combo1"); }),
                ElementsAre("tot 9 print pen"));
}

TEST(TotalPrint, FollowsTheTotaliserPageWhenTurnedToAndClosesWithIt) {
    WindowBench bench("TW420A");
    bench.Value("no. of inputs") = 2;
    bench.Value("totalizer 3 ana source") = 5;
    bench.Value("tot 3 print pen") = 5;
    const User totalisers = bench.Open("Form73");
    totalisers.Pick("Combo1", 3);
    totalisers.Click("Command3D2");
    const User page(bench.window.page_area().Window_named("Form37")->page());
    EXPECT_EQ(page.Text("Panel3D2"), "Totalizer 3");
    EXPECT_EQ(page.Text("Combo1"), "Pen 2");
    EXPECT_FALSE(bench.workspace.changes_made());

    const auto turn_to_total_print = [&] {
        bench.window.page_area().Window_named("Form37")->Bring_up();
        Settle();
    };
    bench.Open("Form73").Pick("Combo1", no_totaliser);
    turn_to_total_print();
    EXPECT_FALSE(page.Is_shown("Combo1"));
    bench.Open("Form73").Pick("Combo1", 6);
    turn_to_total_print();
    page.Pick("Combo1", 1);
    EXPECT_EQ(bench.Value("tot 6 print pen"), 1);

    Switch_level(bench);
    EXPECT_EQ(bench.window.page_area().Window_named("Form37"), nullptr);
    EXPECT_THAT(bench.responder.Take_messages(), IsEmpty());
}

TEST(RecorderMaths, MassFlowLeavesTheOperatorsLimitsAndAnAverageTakesWholeMinutes) {
    WindowBench bench("BZ630");
    const User page = bench.Open("Form38");
    const auto choose = [&](Tw630Maths function) { page.Pick("Combo2", int(function)); };

    choose(Tw630Maths::mass_flow_root);
    EXPECT_THAT(page.Codes("Combo7"), ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(page.Codes("Combo3").back(), last_maths_signal);
    page.Pick("Combo10", 3);
    page.Enter("Text4", "1.25");
    EXPECT_EQ(bench.Value("maths 1 operator 2"), 3);
    EXPECT_FALSE(page.Is_enabled("Text1"));

    choose(Tw630Maths::time_average);
    page.Enter("Text4", "7.6");
    EXPECT_EQ(page.Text("Text4"), "8.");
    EXPECT_EQ(bench.Value("maths 1 mass scale const dp"), 2);

    choose(Tw630Maths::equation);
    EXPECT_THAT(page.Codes("Combo3"), Contains(48));
    EXPECT_FALSE(page.Is_enabled("Combo5"));
    page.Pick("Combo4", 7);
    EXPECT_TRUE(page.Is_enabled("Combo5"));
    bench.Save_and_reopen();
    EXPECT_EQ(page.Text("Combo4"), "Median");
}

TEST(RecorderMaths, ATw420InputIsASourceOrAConstantButHumidityTakesSources) {
    WindowBench bench("TW420A");
    const User page = bench.Open("Form78");
    page.Pick("Combo1", 4);
    page.Pick("Combo2", int(Tw420Maths::last_arithmetic));
    page.Pick("Combo12", int(MathsInputType::constant));
    EXPECT_FALSE(page.Is_shown("Combo5"));
    page.Enter("Text6", "12.5");
    EXPECT_EQ(bench.Value("maths 4 constant b"), 125);
    EXPECT_EQ(bench.Value("maths 4 constant b dp"), 1);

    page.Pick("Combo2", int(Tw420Maths::humidity));
    EXPECT_EQ(bench.Value("maths 4 input b type"), int(MathsInputType::source));
    EXPECT_FALSE(page.Is_enabled("Combo12"));
    page.Pick("Combo2", int(Tw420Maths::f_value));
    EXPECT_EQ(page.Text("Text6"), "12.5");
}

TEST(RecorderLogic, ATw420EquationEndsAtNoneOrEnd) {
    WindowBench bench("TW420A");
    const User page = bench.Open("Form76");
    page.Pick("Combo2", 10);
    EXPECT_FALSE(page.Is_enabled("Combo1(1)"));
    page.Pick("Combo1(0)", 1);
    page.Pick("Combo1(1)", end_element);
    EXPECT_FALSE(page.Is_enabled("Combo1(2)"));
    EXPECT_EQ(bench.Value("logic 10 element 2"), end_element);
}

TEST(Datalogging, TheChannelShownStaysWithinTheCount) {
    WindowBench bench("BZ630");
    bench.Value("memory card option") = 1;
    const User page = bench.Open("Form44");
    page.Enter("Text3", "0");
    EXPECT_EQ(page.Text("Text3"), "1.");
    page.Enter("Text3", "9");
    EXPECT_EQ(page.Text("Text3"), "6.");
    EXPECT_TRUE(bench.workspace.changes_made());

    page.Type("Text1", "12");
    page.Pick("Combo1", 26);
    EXPECT_EQ(bench.Value("mem chan src 6"), 26);

    page.Press("HScroll2", Qt::Key_End);
    EXPECT_EQ(page.Text("Text3"), "24.");
    page.Enter("Text1", "4");
    page.Pick("Combo1", 25);
    EXPECT_EQ(bench.Value("mem chan src 4"), 25);
}

TEST(OperatingPages, TheFirstFrameStaysOnAndATotaliserFrameHasATotaliser) {
    WindowBench bench("BZ630");
    const User page = bench.Open("Form45");
    page.Pick("Combo1", int(Tw630Frame::totaliser));
    page.Pick("Combo2", 12);
    page.Pick("Combo2", no_source);
    EXPECT_EQ(page.Text("Combo2"), "Totalizer T1");
    page.Pick("Combo1", int(Tw630Frame::off));
    EXPECT_EQ(bench.Value("frame 1 tp 1"), int(Tw630Frame::value));

    bench.workspace.recorder_store().message_block[24].text = "Running";
    page.Pick("Combo5", 2);
    page.Pick("Combo1", int(Tw630Frame::value));
    page.Pick("Combo1", int(Tw630Frame::off));
    EXPECT_EQ(bench.Value("frame 1 tp 2"), int(Tw630Frame::off));
    page.Enter("Text3", "99");
    page.Pick("Combo1", int(Tw630Frame::digital));
    page.Pick("Combo3", 24);
    EXPECT_EQ(bench.Value("frame 12 on 2"), 24);
    EXPECT_EQ(page.Text("Combo2"), "Digital input A1");
    EXPECT_EQ(page.Text("Label1"), "Running");
    EXPECT_EQ(page.Text("Label2"), "");
}

}  // namespace
}  // namespace quillon
