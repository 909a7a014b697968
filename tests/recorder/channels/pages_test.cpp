#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "recorder/sources_rules.h"
#include "store/recorder_codes.h"
#include "support/window_bench.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

TEST(RecorderItems, EachFieldChangesItsOwnRowOfTheChosenItemOnly) {
    using Fields = std::vector<std::pair<QString, QString>>;
    const Fields channel = {
        {"Combo1", "%1 input type"},
        {"Combo3", "%1 lineariser type"},
        {"Combo4", "%1 broken sensor drive"},
        {"Text5", "%1 broken sensor level"},
        {"Text6", "%1 filter time"},
        {"Text7", "%1 engineering units"},
        {"Text8", "%1 channel tag"},
        {"Option3D1(0)", "%1 electrical decimal places"},
        {"Text1", "%1 electrical range high"},
        {"Text2", "%1 electrical range low"},
        {"Option3D8(0)", "%1 engineering decimal places"},
        {"Text3", "%1 engineering range low"},
        {"Text4", "%1 engineering range high"},
    };
    const Fields alarm = {
        {"Combo2", "pa%1 type"},
        {"Combo3", "pa%1 source"},
        {"Text1", "pa%1 trip"},
        {"Text4", "pa%1 hysteresis"},
    };
    const Fields trend = {
        {"Combo6", "trend %1 source"},
        {"Text7", "trend %1 range high"},
        {"Text1", "trend %1 range low"},
        {"Combo3", "trend %1 scale print source"},
        {"Option3D2(0)", "trend %1 scale print"},
        {"Combo4", "primary %1 trace color"},
        {"Combo5", "secondary %1 trace color"},
        {"Combo7", "secondary %1 trace color source"},
        {"Text4", "zone %1 number"},
    };
    const Fields event = {
        {"Option3D1(2)", "trace %1 function"},
        {"Combo6", "event %1 high source"},
        {"Combo2", "event %1 low source"},
    };
    const Fields scale = {
        {"SSOption1(0)", "scale %1 engineering dp"}, {"Text2", "scale %1 engineering high"},
        {"Text3", "scale %1 engineering low"},       {"Combo2", "scale %1 print pen"},
        {"Combo3", "scale %1 number of divisions"},  {"Combo4", "scale %1 print source"},
    };
    const auto plus = [](Fields fields, const Fields& more) {
        fields.insert(fields.end(), more.begin(), more.end());
        return fields;
    };
    const struct {
        const char* model;
        const char* page;
        const char* selector;
        Fields fields;
        std::map<int, QString> items;
    } cases[] = {
        {"BZ630", "Form25", "Combo2", channel, {{1, "A1"}, {16, "C4"}, {24, "D6"}}},
        {"BX630",
         "Form25",
         "Combo2",
         plus(channel, {{"Combo5", "%1 scale print"}}),
         {{1, "A1"}, {12, "B6"}}},
        {"TW420B",
         "Form25",
         "Combo2",
         plus(channel, {{"Combo5", "%1 lineariser units"}}),
         {{1, "A1"}, {12, "B6"}}},
        {"BX630",
         "Form27",
         "Combo1",
         plus(alarm, {{"Text2", "pa%1 time hysteresis"}, {"Text3", "pa%1 alarm tag"}}),
         {{1, "A"}, {9, "J"}, {24, "Z"}}},
        {"TW420A", "Form27", "Combo1", alarm, {{1, "A"}, {12, "M"}}},
        {"BZ630", "Form30", "Combo1", plus(trend, event), {{1, "1"}, {24, "24"}}},
        {"TW420A",
         "Form77",
         "Combo1",
         plus(event, {{"Text4", "event %1 zone"}}),
         {{1, "1"}, {6, "6"}}},
        {"TW420B", "Form81", "Combo1", scale, {{1, "1"}, {6, "6"}}},
    };

    for (const auto& [model, page_name, selector, fields, items] : cases) {
        WindowBench bench(model);
        RecorderStore& store = bench.workspace.recorder_store();
        store.channel_count_code.value = 7;
        store.Module_at('b').type.Set(Tw420Module::six_inputs);
        store.trace_function[24].Set(TraceFunction::trend);
        const User page = bench.Open(page_name);

        for (const auto& item : items) {
            page.Pick(selector, item.first);
            for (const auto& field : fields) {
                EXPECT_THAT(bench.Rows_changed_by([&] { page.Alter(field.first); }),
                            ElementsAre(field.second.arg(item.second)))
                    << model;
            }
        }
        EXPECT_EQ(page.Codes(selector).back(), items.rbegin()->first) << model << page_name;
    }
}

TEST(RecorderSources, EveryListFollowsTheHardwareOfAnOpenedFile) {
    const struct {
        const char* model;
        const char* page;
        QStringList lists;
        decltype(&Digital_source_map) map;
    } cases[] = {
        {"BZ630", "Form25", {"Combo1"}, Input_type_map},
        {"BZ630", "Form27", {"Combo3"}, Analog_source_map},
        {"BZ630", "Form27", {"Combo5"}, Digital_source_map},
        {"BZ630", "Form29", {"Combo7", "Combo1", "Combo2", "Combo3"}, Digital_source_map},
        {"BZ630", "Form30", {"Combo6"}, Analog_source_map},
        {"BZ630", "Form30", {"Combo3", "Combo7"}, Digital_source_map},
        {"BX630", "Form32", {"Combo2"}, Digital_source_map},
        {"TW420A", "Form77", {"Combo6"}, Analog_source_map},
        {"TW420B", "Form81", {"Combo4"}, Digital_source_map},
    };
    for (const auto& [model, page_name, lists, map] : cases) {
        SCOPED_TRACE(page_name);
        WindowBench bench(model);
        const User page = bench.Open(page_name);
        const SourceMap before = page.Codes(lists.front());

        RecorderStore& store = bench.workspace.recorder_store();
        store.channel_count_code.value = store.no_of_inputs.value = 3;
        store.input_isolation.value = 1;
        bench.Save_and_reopen();
        EXPECT_NE(page.Codes(lists.front()), before);
        for (const QString& list : lists)
            EXPECT_EQ(page.Codes(list), map(store, bench.workspace.model())) << list.toStdString();
    }
}

TEST(RecorderInputsPage, TheSelectorFollowsTheHardwareAndSkipsItsGaps) {
    WindowBench bench("TW420A");
    bench.Value("no. of inputs") = 4;
    bench.Value("module b option type") = 13;
    const User page = bench.Open("Form25");
    EXPECT_THAT(page.Codes("Combo2"), SizeIs(9));
    EXPECT_EQ(page.Find<QComboBox>("Combo2").itemText(5), "Invalid");
    EXPECT_FALSE(page.Is_shown("Command3D2"));

    page.Pick("Combo2", 6);
    EXPECT_EQ(page.Text("Combo2"), "Analog Input A4");
    page.Pick("Combo2", 9);
    EXPECT_EQ(page.Text("Text8"), "Input B3");

    bench.workspace.New_configuration();
    EXPECT_EQ(page.Text("Combo2"), "Analog Input A6");
}

TEST(RecorderInputsPage, TheTypeGreysFieldsAndTheFirstChannelStaysOn) {
    WindowBench bench("BZ630");
    bench.Value("a1 input type") = 0;
    const User page = bench.Open("Form25");
    EXPECT_EQ(bench.Value("a1 input type"), 1);
    EXPECT_FALSE(bench.workspace.changes_made());

    page.Pick("Combo1", static_cast<int>(RecorderInput::rtd));
    EXPECT_FALSE(page.Is_enabled("Text1") || page.Is_enabled("Option3D1(2)"));
    EXPECT_TRUE(page.Is_enabled("Text4") && page.Is_enabled("Combo3"));
    page.Pick("Combo1", 0);
    EXPECT_EQ(page.Text("Combo1"), "Millivolts");

    page.Pick("Combo2", 2);
    page.Pick("Combo1", 0);
    EXPECT_FALSE(page.Is_enabled("Text4") || page.Is_enabled("Combo3") || page.Is_enabled("Text8"));
    EXPECT_EQ(page.Text("Text4"), "100.0");

    // An isolated input cannot measure volts.
    bench.Value("bz630 input isolation") = 1;
    bench.Value("a3 input type") = static_cast<int>(RecorderInput::volts);
    page.Pick("Combo2", 3);
    EXPECT_EQ(page.Text("Combo1"), "");
    EXPECT_EQ(bench.Value("a3 input type"), static_cast<int>(RecorderInput::volts));
}

TEST(RecorderInputsPage, TypedDecimalsMoveThePointOfBothEndsOfARange) {
    WindowBench bench("BX630");
    const User page = bench.Open("Form25");
    page.Enter("Text1", "12.25");
    EXPECT_EQ(bench.Value("a1 electrical range high"), 1225);
    EXPECT_EQ(page.Text("Text2"), "0.40");

    page.Enter("Text4", "1.2346");
    EXPECT_EQ(page.Text("Text4"), "1.235");
    EXPECT_TRUE(page.Is_ticked("Option3D8(3)"));
}

TEST(RecorderInputsPage, AFilterIsOffBelowTheModelsShortestTime) {
    for (const auto& [model, shortest] : {std::pair{"BX630", 5}, {"TW420B", 1}}) {
        WindowBench bench(model);
        const User page = bench.Open("Form25");
        page.Enter("Text6", QString::number(shortest));
        EXPECT_EQ(page.Text("Text6"), QString::number(shortest) + ".");
        page.Enter("Text6", QString::number(shortest - 1));
        EXPECT_EQ(page.Text("Text6"), "Off");
    }
}

void Click_channel(const User& page, const char* name, int channel) {
    auto& list = page.Find<QListWidget>(name);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list.visualItemRect(list.item(channel - 1)).center());
}

TEST(CopyInputsPage, CopiesToEverySelectedChannelBeforeTheGaugeRuns) {
    WindowBench bench("BX630");
    const User page = bench.Open("Form26");
    Click_channel(page, "List2", 3);
    Click_channel(page, "List2", 6);
    EXPECT_FALSE(page.Is_shown("Command3D1"));
    Click_channel(page, "List1", 2);
    EXPECT_FALSE(bench.workspace.changes_made());

    EXPECT_THAT(bench.Rows_changed_by([&] { page.Click("Command3D1"); }),
                ElementsAre("A3 channel tag", "A6 channel tag"));
    EXPECT_TRUE(bench.workspace.changes_made());

    auto* timer = page.window().findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(page.Is_shown("Gauge1"));
    for (int channel = 0; channel < 6; ++channel)
        QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_FALSE(page.Is_shown("Gauge1"));

    // A channel that is no longer fitted is no longer a destination.
    Click_channel(page, "List2", 3);
    bench.Value("bz630 no of inputs") = 0;
    bench.Save_and_reopen();
    EXPECT_FALSE(page.Is_shown("Command3D1"));

    page.Click("Command3D3");
    EXPECT_EQ(bench.window.page_area().Window_named("Form26"), nullptr);
}

TEST(CopyInputsPage, ShowsTheHourglassOverEveryWindowUntilTheGaugeIsFullOrTheDialogGoes) {
    WindowBench bench("BZ630");
    const User page = bench.Open("Form26");
    Click_channel(page, "List1", 1);
    Click_channel(page, "List2", 2);
    Click_channel(page, "List2", 3);
    auto* timer = page.window().findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    const auto channels =
        Fitted_channels(bench.workspace.recorder_store(), bench.workspace.model()).size();

    page.Click("Command3D1");
    EXPECT_EQ(Pointer_shown(), Qt::WaitCursor);
    for (std::size_t channel = 1; channel < channels; ++channel) {
        QMetaObject::invokeMethod(timer, "timeout");
        EXPECT_EQ(Pointer_shown(), Qt::WaitCursor) << channel;
    }
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_EQ(Pointer_shown(), Qt::ArrowCursor);

    // Copied again, and left before the gauge is full.
    page.Click("Command3D1");
    page.Click("Command3D1");
    QMetaObject::invokeMethod(timer, "timeout");
    page.Click("Command3D3");
    Settle();
    EXPECT_EQ(Pointer_shown(), Qt::ArrowCursor);
}

TEST(CopyInputsPage, CopiesNothingInReadOnlyMode) {
    WindowBench bench("BZ630", Access::read_only);
    const User page = bench.Open("Form26");
    Click_channel(page, "List1", 1);
    Click_channel(page, "List2", 2);
    EXPECT_TRUE(page.Is_shown("Command3D1"));
    EXPECT_FALSE(page.Is_enabled("Command3D1"));
}

TEST(RecorderAlarmsPage, ATripBeyondItsLimitsStaysUntilASourceIsChosen) {
    WindowBench bench("BZ630");
    bench.Value("paa type") = 1;
    bench.Value("paa source") = 1;
    bench.Value("paa trip") = 12000;
    bench.Value("maths 1 eng dp") = 3;
    const User page = bench.Open("Form27");
    page.Press("Text1", Qt::Key_Tab);
    EXPECT_EQ(page.Text("Text1"), "1200.0");
    page.Type("Text2", "45");
    page.Press("Text2", Qt::Key_Tab);
    EXPECT_EQ(page.Find<QScrollBar>("HScroll3").value(), 45);

    page.Pick("Combo3", no_source);
    EXPECT_EQ(page.Text("Text1"), "12000.");
    EXPECT_EQ(bench.Value("paa trip"), 12000);
    page.Pick("Combo3", first_maths_signal);
    EXPECT_EQ(page.Text("Text1"), "9.999");
    bench.Open("Form27");
    page.Type("Text1", "1.5");
    page.Press("Text1", Qt::Key_Tab);
    EXPECT_EQ(page.Find<QScrollBar>("HScroll1").value(), 1500);
}

// The greyed trip goes on showing its value, and the hysteresis none, until the next refresh.
TEST(RecorderAlarmsPage, TakingTheSourceAwayGreysTheTripUntilThePageShowsTheAlarmAgain) {
    const std::pair<const char*, std::function<void(WindowBench&, const User&)>> afterwards[] = {
        {"", [](WindowBench&, const User&) {}},
        {"", [](WindowBench&, const User& page) { page.Click("Option1(0)"); }},
        {"another alarm",
         [](WindowBench&, const User& page) {
             page.Pick("Combo1", 2);
             page.Pick("Combo1", 1);
         }},
        {"a type", [](WindowBench&, const User& page) { page.Alter("Combo2"); }},
        {"an acknowledgement", [](WindowBench&, const User& page) { page.Alter("Combo4"); }},
        {"its source", [](WindowBench&, const User& page) { page.Alter("Combo5"); }},
        {"another page",
         [](WindowBench& bench, const User&) {
             bench.Open("Form29");
             bench.Open("Form27");
         }},
    };
    for (const auto& [chosen, choose] : afterwards) {
        SCOPED_TRACE(chosen);
        WindowBench bench("TW420A");
        bench.Value("paa type") = 1;
        bench.Value("paa source") = 5;
        bench.Value("paa trip") = 125;
        bench.Value("a1 engineering decimal places") = 1;
        const User page = bench.Open("Form27");
        EXPECT_EQ(page.Text("Text1"), "12.5");

        page.Pick("Combo3", no_source);
        choose(bench, page);
        EXPECT_EQ(page.Text("Text1"), *chosen ? "" : "125.");
        EXPECT_FALSE(page.Is_enabled("Text1"));
        EXPECT_EQ(page.Text("Text4"), "");
    }
}

TEST(RecorderAlarmsPage, AnUnfittedSourceShowsNothingAndStaysStored) {
    WindowBench bench("BX630");
    bench.Value("paa type") = bench.Value("pab type") = 1;
    bench.Value("paa source") = 1;
    bench.Value("pab source") = 12;
    const User page = bench.Open("Form27");
    EXPECT_EQ(page.Text("Combo3"), "Analog Input A1");
    page.Pick("Combo1", 2);
    EXPECT_EQ(page.Text("Combo3"), "");
    EXPECT_EQ(bench.Value("pab source"), 12);
}

TEST(CalendarAlarmsPage, AnAlarmThatIsOnCannotBeEditedInReadOnlyMode) {
    WindowBench bench("TW420A", Access::read_only);
    bench.Value("rti 1 enable") = 1;
    const User page = bench.Open("Form74");
    EXPECT_EQ(page.Text("Combo4(0)"), "08");
    for (int list = 1; list <= 10; ++list)
        EXPECT_FALSE(page.Is_enabled(QString("Combo%1(0)").arg(list))) << list;
}

TEST(CalendarAlarmsPage, AWildcardLocksTheListsThatFollowFromIt) {
    WindowBench bench("TW420A");
    const User page = bench.Open("Form74");
    EXPECT_FALSE(page.Is_enabled("Combo4(1)"));
    page.Click("SSOption2(1)");

    page.Pick("Combo4(1)", 24);
    EXPECT_EQ(page.Text("Combo9(1)"), "** - Every Hour");
    EXPECT_FALSE(page.Is_enabled("Combo1(1)") || page.Is_enabled("Combo9(1)"));

    page.Pick("Combo4(1)", 7);
    EXPECT_THAT(page.Codes("Combo9(1)"), SizeIs(24));
    EXPECT_THAT(bench.Rows_changed_by([&] { page.Pick("Combo1(1)", 31); }),
                ElementsAre("rti 2 on time date", "rti 2 off time date"));
    page.Pick("Combo2(1)", 2);
    EXPECT_EQ(page.Text("Combo1(1)") + page.Text("Combo2(1)"), "31Feb");
}

TEST(RecorderWeeklyAlarmsPage, BoxesBelongToTheirAlarmAndTimesTakeStars) {
    WindowBench bench("BX630");
    const User page = bench.Open("Form28");
    for (const auto& box : {std::pair{"Check3D1", "rti 1 sun enable"},
                            {"Check3D14", "rti 2 sat enable"},
                            {"Check3D26", "rti 4 tue enable"},
                            {"Text9", "rti 3 tag"}})
        EXPECT_THAT(bench.Rows_changed_by([&] { page.Alter(box.first); }), ElementsAre(box.second));

    page.Enter("Text12", "**:30");
    EXPECT_EQ(bench.Value("rti 4 on time hours"), 24);
    page.Enter("Text12", "07:**");
    EXPECT_EQ(page.Text("Text12"), "07:30");
    page.Enter("Text5", "100:05");
    EXPECT_EQ(bench.Value("rti 2 duration hours"), 100);
}

TEST(RecorderWeeklyAlarmsPage, EachFrameSaysOnceHowATimeIsTyped) {
    WindowBench bench("BZ630");
    const User page = bench.Open("Form28");
    const auto labels = page.window().findChildren<QLabel*>();
    EXPECT_EQ(std::ranges::count_if(labels,
                                    [](const QLabel* label) {
                                        return label->isVisible() && label->text() == "hh:mm";
                                    }),
              4);
}

}  // namespace
}  // namespace quillon
