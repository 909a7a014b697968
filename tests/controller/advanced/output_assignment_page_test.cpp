#include "support/window_bench.h"

namespace quillon {
namespace {

using testing::SizeIs;

constexpr int relay_output = 2;
constexpr int digital_output = 3;
constexpr int digital = 1;
constexpr int input_1 = 7;

TEST(OutputAssignmentPage, TheTemplatesPageOpensItAndOkPutsItAway) {
    WindowBench bench("Q860");
    bench.Value("analog output 1 source") = 32;  // never offered
    bench.Open("Form49").Click("Command3D3");
    PageArea& area = bench.window.page_area();
    ASSERT_TRUE(area.Window_named("Form65"));
    const User page(area.Window_named("Form65")->page());

    EXPECT_THAT(page.Codes("Combo8"), SizeIs(34));
    EXPECT_EQ(page.Text("Combo8"), "");
    page.Pick("Combo8", 35);
    EXPECT_EQ(bench.Value("analog output 1 source"), 35);

    bench.Value("eng 1 dp") = 2;
    page.Pick("Combo8", input_1);
    EXPECT_EQ(page.Text("Text3"), "10.00");
    page.Pick("Combo8", 1);
    EXPECT_FALSE(page.Is_enabled("Text3") || page.Is_enabled("Text4"));
    page.Enter("Text1", "20");
    EXPECT_EQ(bench.Value("analog output 1 electrical high"), 200);
    EXPECT_EQ(page.Text("Text1"), "20.0");

    page.Click("Command3D1");
    Settle();
    EXPECT_FALSE(area.Window_named("Form65"));
}

TEST(OutputAssignmentPage, AnOutputListsTheSourcesOfItsCurrentType) {
    WindowBench bench("Q860");
    const User page = bench.Open("Form65");
    page.Pick("Combo6", digital);
    EXPECT_THAT(page.Codes("Combo8"), SizeIs(47));
    EXPECT_TRUE(page.Is_shown("Combo9") && !page.Is_shown("Text1"));
    page.Pick("Combo8", 40);
    EXPECT_EQ(bench.Value("digital output 1 source"), 40);
    EXPECT_EQ(bench.Value("analog output 1 source"), 1);

    bench.Value("analog/digital output 2 type") = digital;
    bench.Save_and_reopen();
    EXPECT_THAT(page.Codes("Combo1"), SizeIs(47)) << "after Open as well";
}

TEST(OutputAssignmentPage, TheQ730AndQ740AlwaysSendAnAnalogSourceFromOutput2) {
    for (const char* designation : {"Q730", "Q740"}) {
        WindowBench bench(designation);
        bench.Value("analog/digital output 2 type") = digital;
        const User page = bench.Open("Form65");
        EXPECT_FALSE(page.Is_shown("Combo7"));
        EXPECT_THAT(page.Codes("Combo1"), SizeIs(34));
        page.Pick("Combo1", 38);
        EXPECT_EQ(bench.Value("analog output 2 source"), 38);
        EXPECT_EQ(bench.Value("digital output 2 source"), 0);
        EXPECT_EQ(bench.Value("analog/digital output 2 type"), digital) << "left alone";
    }
}

TEST(OutputAssignmentPage, ARelayOrDigitalControlOutputHoldsWhatItDrivesWithoutAChange) {
    WindowBench bench("Q740");
    bench.Value("control output type") = relay_output;
    bench.Value("relay 1 assignment") = 9;
    bench.Save_and_reopen();
    const User page = bench.Open("Form65");
    EXPECT_EQ(bench.Value("relay 1 assignment"), 1);
    EXPECT_EQ(page.Text("Combo2"), "Control output 1");
    EXPECT_EQ(page.Text("Combo4"), "") << "the control action sets its polarity";

    bench.Value("control output type") = digital_output;
    bench.Open("Form65");
    EXPECT_EQ(bench.Value("analog/digital output 1 type"), digital);
    EXPECT_EQ(bench.Value("digital output 1 source"), 1);
    EXPECT_TRUE(page.Is_enabled("Combo9"));
    EXPECT_FALSE(bench.workspace.changes_made());
}

TEST(OutputAssignmentPage, WhatTheControlOutputHoldsCanBePickedButIsSetBackAsAChange) {
    constexpr int analog = 0;
    const struct {
        int output_type;
        const char* list;
        int picked;
        const char* row;
        int held;
    } cases[] = {
        {relay_output, "Combo2", 9, "relay 1 assignment", 1},
        {digital_output, "Combo6", analog, "analog/digital output 1 type", digital},
        {digital_output, "Combo8", 4, "digital output 1 source", 1},
    };
    for (const auto& [output_type, list, picked, row, held] : cases) {
        WindowBench bench("Q860");
        bench.Value("control output type") = output_type;
        const User page = bench.Open("Form65");
        EXPECT_TRUE(page.Is_enabled(list)) << list;
        page.Pick(list, picked);
        EXPECT_EQ(bench.Value(row), held) << list;
        EXPECT_TRUE(bench.workspace.changes_made()) << list;
    }
}

TEST(OutputAssignmentPage, Output2StandsBelowOutput1WithWhatItSendsInTheSameColumns) {
    constexpr int analog = 0;
    const struct {
        int type_1;
        int type_2;
        std::vector<std::pair<const char*, const char*>> one_above_the_other;
    } views[] = {
        {analog,
         analog,
         {{"Text1", "Text3"},
          {"Text2", "Text4"},
          {"Text3", "Text5"},
          {"Text5", "Text7"},
          {"Text6", "Text8"}}},
        {digital, digital, {{"Combo9", "Combo5"}}},
        {analog, digital, {{"Text3", "Combo5"}}},
        {digital, analog, {{"Combo9", "Text5"}, {"Text5", "Text7"}}},
    };
    for (const auto& [type_1, type_2, one_above_the_other] : views) {
        WindowBench bench("Q860");
        bench.Value("analog/digital output 1 type") = type_1;
        bench.Value("analog/digital output 2 type") = type_2;
        const User page = bench.Open("Form65");
        const auto place = [&](const char* name) {
            const QWidget& widget = page.Find(name);
            return QRect(widget.mapTo(&page.window(), QPoint()), widget.size());
        };
        auto pairs = one_above_the_other;
        pairs.insert(pairs.end(),
                     {{"Combo6", "Combo7"}, {"Combo7", "Combo8"}, {"Combo8", "Combo1"}});
        for (const auto& [upper, lower] : pairs) {
            EXPECT_TRUE(page.Is_shown(upper) && page.Is_shown(lower)) << upper << lower;
            EXPECT_EQ(place(upper).left(), place(lower).left()) << upper << " over " << lower;
            EXPECT_LT(place(upper).bottom(), place(lower).top()) << upper << " over " << lower;
        }
    }
}

TEST(OutputAssignmentPage, WithoutItsBoardOutput2OffersNothingAndItsPolarityStaysOpen) {
    constexpr int relays_only = 1;
    WindowBench bench("Q860");
    bench.Value("option board type") = relays_only;
    bench.Value("analog/digital output 2 type") = digital;
    const User page = bench.Open("Form65");
    EXPECT_TRUE(page.Codes("Combo1").empty());
    EXPECT_TRUE(page.Codes("Combo5").empty());
    EXPECT_FALSE(page.Is_enabled("Combo1"));
    EXPECT_TRUE(page.Is_enabled("Combo5"));
}

}  // namespace
}  // namespace quillon
