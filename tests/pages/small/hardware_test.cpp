#include "pages/small/hardware_rules.h"
#include "pages/small/small_bench.h"
#include "support/window_bench.h"

namespace quillon {
namespace {

TEST(HardwareRules, CodePacksTheAssignmentWithTheMainsFilter) {
    const struct {
        const char* model;
        int assignment, filter, code;
    } cases[] = {
        {"Q420", 5, 0, 5},  {"Q420", 1, 1, 6}, {"Q420", 3, 1, 8},  {"Q420", 6, 0, 11},
        {"Q420", 6, 1, 11}, {"Y470", 2, 0, 2}, {"Y470", 2, 1, 4},  {"Y470", 3, 1, 5},
        {"Q630", 6, 0, 6},  {"Q630", 3, 1, 9}, {"Q630", 6, 1, 12}, {"Q630", 7, 0, 13},
    };
    for (const auto& [model, assignment, filter, code] : cases) {
        SmallStore store;
        store.hardware_assignment.value = assignment;
        store.mains_filter.value = filter;
        Pack_hardware_code(store, Model_named(model));
        EXPECT_EQ(store.hardware_code.value, code) << model;

        store.hardware_assignment.value = 0;
        Unpack_hardware_code(store, Model_named(model));
        EXPECT_EQ(store.hardware_assignment.value, assignment) << model << " code " << code;
    }
}

TEST(HardwareRules, PresetsWriteTheOutputsAndOtherAssignmentsLeaveThem) {
    using Outputs = std::array<int, 5>;
    const std::tuple<const char*, int, Outputs> cases[] = {
        {"Q420", 4, {5, 1, 2, 5, 2}},
        {"Q420", 6, {}},
        {"Q630", 6, {13, 14, 1, 0, 1}},
        {"Q470", 3, {12, 1, 2, 11, 1}},
        {"Q630", 7, {}},
        {"Y480", 2, {1, 2, 3, 13, 5}},
        {"Q420", 9, {}},
    };
    for (const auto& [model, assignment, outputs] : cases) {
        SmallStore s;
        s.hardware_assignment.value = assignment;
        Apply_hardware_assignment(s, Model_named(model));
        EXPECT_EQ((Outputs{s.relay_function[1].value, s.relay_function[2].value,
                           s.relay_function[3].value, s.logic_output_function.value,
                           s.analog_output_function.value}),
                  outputs)
            << model << " assignment " << assignment;
    }
}

TEST(HardwareRules, AQ420HasARetransmissionRangeOnlyWhileItRetransmits) {
    const auto functions_with_a_range = [](const char* model) {
        return Codes_where(4, [&](int function) {
            SmallStore store;
            store.analog_output_function.Set(function);
            return Retransmission_range_applies(store, Model_named(model));
        });
    };
    EXPECT_THAT(functions_with_a_range("Q420"), testing::ElementsAre(1, 4));
    for (const char* model : {"Q630", "Q480", "Y470"})
        EXPECT_THAT(functions_with_a_range(model), testing::ElementsAre(1, 2, 3, 4)) << model;
}

TEST(HardwarePage, OnlyFittedOutputsOfTheFreeAssignmentCanBeChosen) {
    WindowBench bench("Q630");
    const User page = bench.Open("Form4");
    EXPECT_FALSE(page.Is_enabled("Combo1"));
    EXPECT_EQ(page.Text("Combo1"), "Heat output");

    page.Pick("Combo6", 7);
    EXPECT_TRUE(page.Is_enabled("Combo1") && page.Is_enabled("Combo5"));
    EXPECT_EQ(page.Text("Combo2"), "");
    EXPECT_FALSE(page.Is_enabled("Combo9"));

    page.Pick("Combo7", 4);
    EXPECT_TRUE(page.Is_enabled("Combo2") && page.Is_enabled("Combo9"));
    EXPECT_FALSE(page.Is_enabled("Combo3"));
    EXPECT_THAT(page.Codes("Combo1"), testing::ElementsAre(0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 13, 14));
}

TEST(HardwarePage, ActivationRewritesThePresetWithoutMarkingAChange) {
    WindowBench bench("Q420");
    bench.Value("relay 1 function") = 0;
    bench.Open("Form4");
    EXPECT_EQ(bench.Value("relay 1 function"), 4);
    EXPECT_FALSE(bench.workspace.changes_made());
}

TEST(HardwarePage, EveryAssignmentButTheSixthResetsTheRemoteSetpointRange) {
    WindowBench bench("Q420");
    bench.Value("remote setpoint range high") = 77;
    const User page = bench.Open("Form4");
    page.Pick("Combo6", 6);
    EXPECT_EQ(bench.Value("remote setpoint range high"), 77);
    page.Pick("Combo6", 2);
    EXPECT_EQ(bench.Value("remote setpoint range high"), bench.Value("engineering range high"));
}

}  // namespace
}  // namespace quillon
