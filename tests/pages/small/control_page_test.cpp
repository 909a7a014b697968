#include "support/window_bench.h"

namespace quillon {
namespace {

constexpr int heat_on_analog_output = 2;
constexpr int heat_on_analog_cool_on_relay = 4;

TEST(ControlPage, FieldsFollowTheOutputsChosenOnTheHardwarePage) {
    WindowBench bench("Q420");
    User page = bench.Open("Form1");
    EXPECT_EQ(page.Text("Text3"), "5.0");
    EXPECT_EQ(page.Text("Text7"), "");

    page.Click("Command3D1");
    const User hardware(bench.window.page_area().Window_named("Form4")->page());
    hardware.Pick("Combo6", heat_on_analog_cool_on_relay);
    page = bench.Open("Form1");
    EXPECT_FALSE(page.Is_enabled("Text3") || page.Is_enabled("Check3D1"));
    EXPECT_TRUE(page.Is_enabled("Text4") && page.Is_enabled("Text7") && page.Is_enabled("Text8"));

    bench.Open("Form4").Pick("Combo6", heat_on_analog_output);
    EXPECT_FALSE(bench.Open("Form1").Is_enabled("Text4"));
}

TEST(ControlPage, OnOffStandsForTheLowLimitAndGivesBackTheCycleTime) {
    WindowBench bench("Q420");
    const User page = bench.Open("Form1");
    page.Enter("Text3", "12.5");
    EXPECT_FALSE(page.Is_enabled("Text5"));

    page.Click("Check3D1");
    EXPECT_EQ(bench.Value("cycle (heat) time"), 9);
    EXPECT_EQ(page.Text("Text3"), "On/off");
    EXPECT_TRUE(page.Is_enabled("Text5"));

    page.Click("Check3D1");
    EXPECT_EQ(page.Text("Text3"), "12.5");
}

TEST(ControlPage, ClearingOnOffShowsTheNumberUntilACommitOrATurnToThePage) {
    WindowBench bench("Q420");
    bench.Value("cycle (heat) time") = 9;
    User page = bench.Open("Form1");
    const auto tick_and_clear = [&] {
        page.Click("Check3D1");
        page.Click("Check3D1");
        EXPECT_TRUE(page.Is_enabled("Text3"));
        EXPECT_EQ(page.Text("Text3"), "0.9");
    };
    ASSERT_EQ(page.Text("Text3"), "On/off");
    tick_and_clear();
    page.Enter("Text6", "5");
    EXPECT_EQ(page.Text("Text3"), "0.9");
    page.Click("Command3D2");
    page = bench.Open("Form1");
    EXPECT_EQ(page.Text("Text3"), "On/off");

    tick_and_clear();
    page.Type("Text3", "0.9");
    page.Press("Text3", Qt::Key_Tab);
    EXPECT_EQ(page.Text("Text3"), "On/off");
    EXPECT_EQ(bench.Value("cycle (heat) time"), 9);
}

// Enter and leaving commit the box whether or not it was typed in; only Enter ticks On/off.
TEST(ControlPage, AnUntypedCommitOfTheLowLimitShowsOnOffAgain) {
    for (const auto& [key, ticks] : {std::pair{Qt::Key_Return, true}, {Qt::Key_Tab, false}}) {
        WindowBench bench("Q420");
        bench.Value("cycle (heat) time") = 9;
        const User page = bench.Open("Form1");
        page.Click("Check3D1");
        page.Click("Check3D1");
        ASSERT_EQ(page.Text("Text3"), "0.9");

        page.Press("Text3", key);
        EXPECT_EQ(page.Text("Text3"), "On/off") << key;
        EXPECT_EQ(page.Is_ticked("Check3D1"), ticks) << key;
        EXPECT_EQ(bench.Value("cycle (heat) time"), 9) << key;
    }
}

// Enter ticks the box without replacing a cycle time, so clearing it has none to give back.
TEST(ControlPage, ClearingATickThatEnterSetStoresACycleTimeWithinTheLimits) {
    WindowBench bench("Q420");
    const User page = bench.Open("Form1");
    page.Enter("Text3", "0.9");
    ASSERT_TRUE(page.Is_ticked("Check3D1"));
    page.Click("Check3D1");
    const Param& cycle =
        *Parameter_named(bench.workspace.configuration(), "cycle (heat) time").number();
    EXPECT_TRUE(cycle.limits().Admit(cycle.value)) << cycle.value;
}

TEST(ControlPage, TheOnOffTickIsThePagesAndComesBackWithItsOutput) {
    constexpr int heat_on_relay = 1;
    constexpr int no_switched_heat = 2;
    WindowBench bench("Q420");
    bench.Value("cycle (heat) time") = 9;
    const auto turn_to_page = [&] {
        bench.Open("Form1").Click("Command3D2");
        return bench.Open("Form1");
    };
    User page = turn_to_page();
    EXPECT_EQ(page.Text("Text3"), "On/off");
    EXPECT_FALSE(page.Is_ticked("Check3D1"));
    EXPECT_TRUE(page.Is_enabled("Text3"));

    page.Click("Check3D1");
    EXPECT_EQ(bench.Value("cycle (heat) time"), 9);
    EXPECT_FALSE(page.Is_enabled("Text3"));
    page = turn_to_page();
    EXPECT_FALSE(page.Is_ticked("Check3D1"));
    EXPECT_TRUE(page.Is_enabled("Text3"));

    page.Click("Check3D1");
    bench.Open("Form4").Pick("Combo6", no_switched_heat);
    EXPECT_FALSE(bench.Open("Form1").Is_ticked("Check3D1"));
    bench.Open("Form4").Pick("Combo6", heat_on_relay);
    page = turn_to_page();
    EXPECT_TRUE(page.Is_ticked("Check3D1"));
    page.Click("Check3D1");
    EXPECT_EQ(bench.Value("cycle (heat) time"), 9);

    page.Type("Text3", "0.9");
    page.Press("Text3", Qt::Key_Tab);
    EXPECT_FALSE(page.Is_ticked("Check3D1"));
    page.Enter("Text3", "0.9");
    EXPECT_TRUE(page.Is_ticked("Check3D1"));
}

TEST(ControlPage, ValveGroupNeedsTheModelsValveBoard) {
    for (const auto& [model, board, shown] :
         {std::tuple{"Q420", 3, false}, {"Q420", 4, true}, {"Q630", 4, false}, {"Q630", 5, true}}) {
        WindowBench bench(model);
        bench.Value("option board") = board;
        EXPECT_EQ(bench.Open("Form1").Is_shown("Text13"), shown) << model << " board " << board;
    }
}

}  // namespace
}  // namespace quillon
