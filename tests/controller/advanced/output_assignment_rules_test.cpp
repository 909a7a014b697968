#include "controller/advanced/output_assignment_rules.h"

#include "support/bench.h"

namespace quillon {
namespace {

using Codes = std::vector<int>;

/// The codes from 0 to 12 in `record` for which the rule holds.
Codes Holds_for(EnumParam& record, const ControllerStore& store,
                const std::function<bool(const ControllerStore&)>& rule) {
    Codes codes;
    for (int code = 0; code <= 12; ++code) {
        record.value = code;
        if (rule(store))
            codes.push_back(code);
    }
    return codes;
}

TEST(OutputAssignment, AnOutputSendsEveryAnalogSourceUpToTheFeedforwardAndThreeMore) {
    const Codes map = Analog_output_source_map();
    ASSERT_EQ(map.size(), 34u);
    EXPECT_EQ(map[30], 30);
    EXPECT_EQ((Codes{map[31], map[32], map[33]}), (Codes{33, 35, 38}));
    for (const int never : {31, 32, 34, 36, 37})
        EXPECT_EQ(std::ranges::count(map, never), 0) << never;
}

TEST(OutputAssignment, TheBoardAndTheSourcesDecideWhatApplies) {
    ControllerStore s;
    EnumParam& board = s.option_board_type;
    EXPECT_EQ(Holds_for(board, s, Relays_3_and_4_fitted), (Codes{1, 2, 4}));

    s.output[2].analog_source.value = 3;
    EXPECT_EQ(Holds_for(board, s, [](auto& s) { return Output_range_applies(s, 2); }),
              (Codes{2, 4}));
    EXPECT_EQ(Holds_for(s.output[1].analog_source, s,
                        [](auto& s) { return !Output_range_applies(s, 1); }),
              (Codes{1, 2}))
        << "a control output's percentage";
    EXPECT_EQ(
        Holds_for(s.relay[3].assignment, s, [](auto& s) { return !Relay_polarity_applies(s, 3); }),
        (Codes{1, 2}));
}

TEST(OutputAssignment, TheQ730AndQ740SendAnAnalogSourceFromOutput2WhateverItsType) {
    for (const char* designation : {"Q860", "Q730", "Q740"}) {
        Bench bench(designation);
        ControllerStore& s = bench.workspace.controller_store();
        const Model& model = bench.workspace.model();
        s.output[1].type.value = 1;
        s.output[2].type.value = 1;
        const bool q860 = model.Is(ModelIndex::q860);
        EXPECT_TRUE(Output_is_digital(s, model, 1));
        EXPECT_EQ(Output_is_digital(s, model, 2), q860) << designation;
        EXPECT_EQ(&Output_source(s, model, 2),
                  q860 ? &s.output[2].digital_source : &s.output[2].analog_source);
        EXPECT_EQ(Output_source_offsets(s, model, 2).size(), q860 ? 47u : 34u);
    }
}

TEST(OutputAssignment, ARelayOrDigitalControlOutputHoldsRelay1OrOutput1) {
    const struct {
        int output_type;
        int relay_1;
        int output_1_type;
        int output_1_source;
    } cases[] = {{2, 1, 0, 9}, {3, 7, 1, 1}, {1, 7, 0, 9}, {4, 7, 0, 9}};
    for (const auto& [output_type, relay_1, output_1_type, output_1_source] : cases) {
        ControllerStore s;
        s.control_output_type.value = output_type;
        s.relay[1].assignment.value = 7;
        s.output[1].digital_source.value = 9;
        Hold_control_outputs(s);
        EXPECT_EQ(s.relay[1].assignment.value, relay_1) << output_type;
        EXPECT_EQ(s.output[1].type.value, output_1_type) << output_type;
        EXPECT_EQ(s.output[1].digital_source.value, output_1_source) << output_type;
    }
}

}  // namespace
}  // namespace quillon
