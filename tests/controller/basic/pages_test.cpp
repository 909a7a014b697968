#include <algorithm>
#include <utility>

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include "controller/basic/diagram_rules.h"
#include "support/window_bench.h"

namespace quillon {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr int cascade = 11;
constexpr int heat_relay_cool_digital = 7;
constexpr int both_reverse = 3;

TEST(TemplatesPage, OnlyAPickRewiresHeatingAndCooling) {
    WindowBench bench("Q860");
    bench.Open("Form49").Pick("Combo3", heat_relay_cool_digital);
    EXPECT_EQ(bench.Value("control output 1 source"), 36);

    bench.Value("control output 1 source") = 20;
    bench.Save_and_reopen();
    const User page = bench.Open("Form49");
    EXPECT_EQ(bench.Value("control output 1 source"), 20);

    page.Pick("Combo4", bench.Value("control action"));
    EXPECT_EQ(bench.Value("control output 1 source"), 36);

    page.Pick("Combo2", cascade);
    page.Pick("Combo3", heat_relay_cool_digital);
    page.Pick("Combo1", both_reverse);
    EXPECT_EQ(bench.Value("control output 3 source"), 27);
}

TEST(TemplatesPage, PickingTheStoredTemplateOrOutputTypeAgainKeepsTheActionsAndRewiresThem) {
    constexpr int single_loop = 1;
    constexpr int single_loop_output = 26;
    const std::pair<const char*, int> picked_again[] = {
        {"Combo2", single_loop},
        {"Combo3", heat_relay_cool_digital},
    };
    for (const auto& [list, code] : picked_again) {
        WindowBench bench("Q860");
        const User page = bench.Open("Form49");
        page.Pick("Combo2", single_loop);
        page.Pick("Combo3", heat_relay_cool_digital);
        page.Pick("Combo4", both_reverse);
        bench.Value("control output 3 source") = 0;

        page.Pick(list, code);
        EXPECT_EQ(bench.Value("control action"), both_reverse) << list;
        EXPECT_EQ(bench.Value("control output 3 source"), single_loop_output) << list;
    }
}

TEST(TemplatesPage, ACascadesMasterActionOpensOnPickingItsTemplateEvenAgain) {
    WindowBench bench("Q730");
    const User page = bench.Open("Form49");
    page.Pick("Combo2", cascade);
    EXPECT_TRUE(page.Is_enabled("Combo4"));
    page.Pick("Combo3", heat_relay_cool_digital);
    EXPECT_FALSE(page.Is_enabled("Combo4"));

    page.Pick("Combo2", cascade);
    EXPECT_TRUE(page.Is_enabled("Combo4"));
    EXPECT_EQ(bench.Value("control output type"), heat_relay_cool_digital);
    EXPECT_FALSE(bench.Open("Form49").Is_enabled("Combo4"));
}

// Filled again by a pick of the stored output type, the action lists lack the enabling that a
// change of type brings, until the page next applies it.
TEST(TemplatesPage, PickingTheStoredOutputTypeAgainLeavesBothActionListsOpenUntilARefresh) {
    WindowBench bench("Q860");
    const User page = bench.Open("Form49");
    page.Pick("Combo2", 1);  // a single loop, which has no slave action
    page.Pick("Combo3", heat_relay_cool_digital);
    EXPECT_FALSE(page.Is_enabled("Combo1"));

    page.Pick("Combo3", heat_relay_cool_digital);
    EXPECT_TRUE(page.Is_enabled("Combo1"));
    EXPECT_TRUE(page.Is_enabled("Combo4"));
    page.Pick("Combo4", both_reverse);
    EXPECT_TRUE(page.Is_enabled("Combo1")) << "an action's pick applies no enabling";

    EXPECT_FALSE(bench.Open("Form49").Is_enabled("Combo1"));
}

TEST(TemplatesPage, TurningToItIsAChangeUnlessReadOnly) {
    for (const Access access : {Access::full, Access::read_only}) {
        WindowBench bench("Q740", access);
        bench.Save_and_reopen();
        EXPECT_FALSE(bench.workspace.changes_made());
        bench.Open("Form49");
        EXPECT_EQ(bench.workspace.changes_made(), access == Access::full);
    }
}

TEST(TemplatesPage, ATemplateOutsideTheListKeepsTheOutputTypesLastOffered) {
    WindowBench bench("Q860");
    bench.Value("template application") = 9;
    const std::vector<int> for_feedforward = bench.Open("Form49").Codes("Combo3");

    bench.Value("template application") = 0;
    bench.Open("Form50");
    const User page = bench.Open("Form49");
    EXPECT_EQ(page.Codes("Combo3"), for_feedforward);
    EXPECT_TRUE(page.Is_enabled("Combo4"));
    EXPECT_FALSE(page.Is_enabled("Combo1"));
}

TEST(PageGroups, SwitchingKeepsChangesMadeAsItWas) {
    WindowBench bench("Q740");
    const auto switch_to = [&](int group) {
        User(bench.Open("Form70")).Click(QString("cmdPage%1").arg(group));
        Settle();
    };
    for (const int group : {2, 3, 1, 3, 1})
        switch_to(group);
    EXPECT_FALSE(bench.workspace.changes_made());

    bench.Open("Form56").Type("Text15", "20");
    for (const int group : {2, 1})
        switch_to(group);
    EXPECT_TRUE(bench.workspace.changes_made());
    EXPECT_EQ(bench.Value("manual reset value 1"), 200);
}

TEST(DiagramPage, FollowsATemplatePickedWhileItIsOpen) {
    WindowBench bench("Q860");
    const User diagram = bench.Open("Form64");
    const auto description = [&] { return diagram.Find<QPlainTextEdit>("Text1").toPlainText(); };
    const QString before = description();

    bench.Open("Form49").Pick("Combo2", cascade);
    EXPECT_NE(description(), before);
    EXPECT_EQ(description(), Block_diagram_of(bench.workspace.controller_store()).description);
}

TEST(DiagramPage, ASingleLoopLeavesCustomSourcesClosedAndAsTheUserLeftThem) {
    constexpr int analog_input_3 = 9;
    WindowBench bench("Q730");
    const User templates = bench.Open("Form49");
    templates.Click("Check3D1");
    templates.Click("Command3D4");
    const User sources = bench.Open("Form59");
    sources.Pick("Combo9", analog_input_3);

    bench.Open("Form64");
    Settle();
    EXPECT_EQ(bench.window.page_area().Window_named("Form59"), nullptr);
    EXPECT_EQ(bench.Value("process variable 1 source"), analog_input_3);
    EXPECT_EQ(bench.Open("Form59").Text("Combo9"), "Analog input 3");
}

TEST(DiagramPage, OnlyASingleLoopClosesCustomSourcesAndNeitherMarksAChange) {
    for (const int shown : {1, 2, cascade}) {
        WindowBench bench("Q730");
        bench.Value("template application") = shown;
        bench.Save_and_reopen();
        bench.Open("Form59");
        const QByteArray before = bench.File_bytes();

        bench.Open("Form64");
        Settle();
        EXPECT_EQ(bench.window.page_area().Window_named("Form59") != nullptr, shown == cascade)
            << shown;
        EXPECT_FALSE(bench.workspace.changes_made()) << shown;
        EXPECT_EQ(bench.File_bytes(), before) << shown;
    }
}

// What is typed there is the user's scratch: it goes nowhere and lasts until the window closes.
TEST(DiagramPage, TheDescriptionTakesTypingUpToItsOwnLengthAndKeepsNoneOfIt) {
    WindowBench bench("Q860");
    bench.Value("template application") = cascade;
    bench.Save_and_reopen();
    const QByteArray before = bench.File_bytes();
    const User diagram = bench.Open("Form64");
    auto& box = diagram.Find<QPlainTextEdit>("Text1");
    const QString description = box.toPlainText();
    ASSERT_FALSE(description.isEmpty());

    box.setFocus(Qt::MouseFocusReason);
    box.moveCursor(QTextCursor::End);
    for (int key = 0; key < 3; ++key)
        QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, "wxyz");
    EXPECT_EQ(box.toPlainText(), description.chopped(3) + "wxy");
    bench.Open("Form50");
    EXPECT_EQ(box.toPlainText(), description.chopped(3) + "wxy");
    EXPECT_FALSE(bench.workspace.changes_made());
    EXPECT_EQ(bench.File_bytes(), before);

    diagram.Click("Command3D2");
    EXPECT_EQ(bench.Open("Form64").Text("Text1"), description);
}

TEST(ControllerHardwarePage, ItsChoicesLastUntilOk) {
    WindowBench bench("Q860");
    const User page = bench.Open("Form57");
    page.Click("Option3D1(0)");
    EXPECT_FALSE(bench.workspace.changes_made());
    page.Pick("Combo1", 2);
    EXPECT_EQ(page.Text("Label1"), "Q861/02**");

    page.Click("Command3D1");
    EXPECT_EQ(bench.Open("Form57").Text("Label1"), "Q865/04**");
}

TEST(ControllerHardwarePage, AnEmptyFrameStandsBetweenTheChoicesAndOk) {
    WindowBench bench("Q860");
    const User page = bench.Open("Form57");
    QList<const QGroupBox*> frames;
    for (const QGroupBox* frame : page.window().findChildren<QGroupBox*>()) {
        if (frame->isVisible())
            frames << frame;
    }
    std::ranges::sort(frames, {}, [&](const QGroupBox* frame) {
        return frame->mapTo(&page.window(), QPoint()).y();
    });
    ASSERT_THAT(frames, SizeIs(4));
    EXPECT_EQ(frames[1], Frame_around(page.Find("Combo1")));
    EXPECT_THAT(frames[2]->findChildren<QWidget*>(), IsEmpty());
    EXPECT_EQ(frames[3], Frame_around(page.Find("Command3D1")));
}

TEST(ControllerInputsPage, TypedDecimalsMoveThePointOfBothEndsExceptForASlideWire) {
    WindowBench bench("Q860");
    const User page = bench.Open("Form50");
    page.Pick("Combo1", 3);
    page.Pick("Combo6", 11);
    EXPECT_FALSE(page.Is_enabled("Text1") || page.Is_enabled("Combo2") || page.Is_enabled("Text6"));

    page.Pick("Combo6", 22);
    EXPECT_TRUE(page.Is_enabled("Combo2") && page.Is_enabled("Combo5") && page.Is_enabled("Text6"));
    page.Enter("Text2", "4.00");
    EXPECT_EQ(page.Text("Text1"), "2.00");

    page.Pick("Combo6", 20);
    EXPECT_EQ(bench.Value("elec 3 dp"), 0);
    page.Enter("Text1", "120.4");
    EXPECT_EQ(bench.Value("elec 3 high"), 120);
    EXPECT_FALSE(page.Is_enabled("Option3D2(1)"));
}

TEST(ControllerAlarmsPage, TypedTextGoesToTheAlarmThatTheSlotShowed) {
    WindowBench bench("Q860");
    bench.Value("alarm 8 type") = 13;
    const User page = bench.Open("Form51");
    page.Type("Text10", "12");
    page.Click("Option3D1(1)");
    page.Enter("Text10", "25");
    EXPECT_EQ(bench.Value("alarm 4 trip"), 12);
    EXPECT_EQ(bench.Value("alarm 8 trip"), 250);

    page.Press("HScroll10", Qt::Key_PageDown);
    EXPECT_EQ(page.Text("Text10"), "26.0");
}

TEST(ControllerControlPage, ACascadesCoolOutputLimitsFollowTheMasterActionNotTheSlaves) {
    WindowBench bench("Q730");
    bench.Value("template application") = cascade;
    bench.Value("control output type") = heat_relay_cool_digital;
    bench.Value("slave control action") = 2;
    bench.Value("control action") = 0;
    User page = bench.Open("Form53");
    EXPECT_FALSE(page.Is_enabled("Text6") || page.Is_enabled("Text11"));
    EXPECT_EQ(page.Text("Text6"), "");

    bench.Value("slave control action") = 3;
    bench.Value("control action") = 2;
    page = bench.Open("Form53");
    EXPECT_TRUE(page.Is_enabled("Text6"));
    EXPECT_FALSE(page.Is_enabled("Text11"));
}

TEST(ControllerOperatorPage, TheLocalCascadeListOfTemplate19IsGreyYetUsable) {
    WindowBench bench("Q740");
    const auto looks_grey = [](const QWidget& widget, QPalette::ColorRole role) {
        const QPalette& palette = widget.palette();
        return palette.color(QPalette::Active, role) == palette.color(QPalette::Disabled, role);
    };
    for (const int control_template : {18, 19}) {
        bench.Value("template application") = control_template;
        const User page = bench.Open("Form54");
        const auto& list = page.Find<QComboBox>("Combo1");
        EXPECT_TRUE(list.isEnabled());
        EXPECT_EQ(looks_grey(list, QPalette::ButtonText), control_template == 19);
        const auto labels = page.window().findChildren<QLabel*>();
        const auto label = std::ranges::find(labels, list.accessibleName(), &QLabel::text);
        ASSERT_NE(label, labels.end());
        EXPECT_EQ(looks_grey(**label, QPalette::WindowText), control_template == 19);

        page.Pick("Combo1", 1);
        EXPECT_EQ(bench.Value("operator local-cascade display"), 1);
        page.Pick("Combo1", 0);
    }
}

TEST(ControllerOperatorPage, ATemplateWithoutLocalRemoteKeysLocksTheirListButLeavesItLegible) {
    WindowBench bench("Q860");
    const auto legible = [](const QWidget& widget, QPalette::ColorRole role) {
        const QPalette& palette = widget.palette();
        return palette.color(QPalette::Disabled, role) == palette.color(QPalette::Active, role);
    };
    for (const auto& [control_template, locked] : {std::pair{3, true}, {1, false}}) {
        bench.Value("template application") = control_template;
        const User page = bench.Open("Form54");
        const auto& list = page.Find<QComboBox>("Combo1");
        EXPECT_EQ(list.isEnabled(), !locked) << control_template;
        const auto labels = page.window().findChildren<QLabel*>();
        const auto label = std::ranges::find(labels, list.accessibleName(), &QLabel::text);
        ASSERT_NE(label, labels.end());
        EXPECT_TRUE((*label)->isEnabled()) << control_template;
        if (locked) {
            EXPECT_TRUE(legible(list, QPalette::ButtonText) && legible(list, QPalette::Text));
        }
    }
}

TEST(ControllerOperatorPage, ATemplateOutsideTheListKeepsTheLocalRemoteKeysLastOffered) {
    WindowBench bench("Q860");
    const std::vector<int> for_single_loop = bench.Open("Form54").Codes("Combo1");
    EXPECT_EQ(for_single_loop.size(), 4);
    bench.Value("template application") = 0;
    EXPECT_EQ(bench.Open("Form54").Codes("Combo1"), for_single_loop);
}

// The display choices take the button that a configuration loaded since the page was last seen
// turns on as a pick, which marks a change; the same choice turns no button and marks none.
TEST(ControllerOperatorPage, ADisplayChoiceThatALoadTurnsMarksAChangeWhenThePageIsShown) {
    for (const auto& [record, value, marks] : {
             std::tuple{"operator bias display enable", 1, true},
             {"operator ratio display enable", 1, true},
             {"operator bias display enable", 0, false},
         }) {
        WindowBench bench("Q860");
        bench.Open("Form54");
        bench.Value(record) = value;
        bench.Save_and_reopen();
        ASSERT_FALSE(bench.workspace.changes_made()) << record;
        const User page = bench.Open("Form54");
        EXPECT_EQ(bench.workspace.changes_made(), marks) << record << " " << value;
        EXPECT_TRUE(
            page.Is_ticked(QString(record).contains("bias") ? "Option3D1(1)" : "Option3D2(1)") ==
            (value == 1));

        // Seen once, the choice turns no button at the next showing.
        bench.workspace.Set_changes_made(false);
        bench.Open("Form54");
        EXPECT_FALSE(bench.workspace.changes_made()) << record;
    }
}

TEST(ControllerSetpointPage, RampSoakBringsTheProfileCodesAndEndsWithTheSetpoint) {
    WindowBench bench("Q730");
    EXPECT_FALSE(bench.Open("Form54").Is_shown("Text4"));
    bench.Open("Form52").Pick("Combo10", 1);
    EXPECT_TRUE(bench.Open("Form54").Is_shown("Text4"));

    bench.Value("template application") = 7;
    EXPECT_FALSE(bench.Open("Form52").Is_enabled("Combo10"));
    EXPECT_EQ(bench.Value("rampsoak enable"), 0);
}

TEST(ControllerPages, ATypedWordIsReadAsANumberAndShownWhenThePageSaysSo) {
    WindowBench bench("Q730");
    const auto limits = [&](const QString& name) {
        return Parameter_named(bench.workspace.configuration(), name).number()->limits();
    };
    // The control page shows its words at a refresh and when the bar moves, not after typing
    // that leaves the bar where it was.
    for (const auto& [form, box, word, name, typed, after_enter, after_refresh] : {
             std::tuple{"Form53", "Text2", "Last", "pv fail default output", "0", "0.0", "0.0"},
             {"Form53", "Text7", "off", "output slew rate", "0", "0.00", "off"},
             {"Form56", "Text1", "on/off", "cycle time output 1", "0.9", "on/off", "on/off"},
             {"Form56", "Text13", "off", "derivative action time 1", "0", "off", "off"},
         }) {
        const User page = bench.Open(form);
        page.Enter(box, "12");
        page.Enter(box, word);
        EXPECT_EQ(bench.Value(name), limits(name).Limit(0)) << name;
        page.Enter(box, typed);
        EXPECT_EQ(page.Text(box), after_enter) << name;
        bench.Open("Form50");
        EXPECT_EQ(bench.Open(form).Text(box), after_refresh) << name;
    }
}

TEST(TuningPage, ACascadeEditsItsSlaveTermsInTheSecondRows) {
    WindowBench bench("Q730");
    bench.Value("template application") = cascade;
    const User page = bench.Open("Form56");
    page.Enter("Text6", "5");
    page.Enter("Text10", "7");
    EXPECT_EQ(bench.Value("slave proportional band"), 50);
    EXPECT_EQ(bench.Value("slave integral action time"), 7);
    EXPECT_EQ(page.Text("Text7"), "");
}

TEST(TuningPage, TheSecondStartStaysAtOrBelowTheFirst) {
    WindowBench bench("Q730");
    bench.Value("control output type") = heat_relay_cool_digital;
    const User page = bench.Open("Form56");
    page.Enter("Text19", "20");
    EXPECT_EQ(bench.Value("heat/cool output 2 start"), 200);
    page.Enter("Text20", "90");
    EXPECT_EQ(page.Text("Text20"), "20.0");

    bench.workspace.New_configuration();
    EXPECT_EQ(bench.Value("heat/cool output 2 start"), 500);
}

}  // namespace
}  // namespace quillon
