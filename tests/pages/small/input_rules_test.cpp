#include "pages/small/input_rules.h"

#include "pages/small/board_rules.h"
#include "pages/small/small_bench.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Type, lineariser, broken sensor, fault level; electrical range; engineering range, places, units.
std::vector<int> Settings_of(const AnalogInput& input) {
    return Values_of(
        input.input_type, input.lineariser_type, input.broken_sensor, input.fault_detection_level,
        input.electrical_range_low, input.electrical_range_high, input.engineering_range_low,
        input.engineering_range_high, input.number_of_decimal_places, input.lineariser_units);
}

void Give_odd_settings(AnalogInput& input, int configuration, int units) {
    input.input_configuration.Set(configuration);
    input.input_type.Set(3);
    input.lineariser_type.Set(5);
    input.broken_sensor.Set(1);
    input.fault_detection_level.Set(55);
    input.electrical_range_low.Set(11);
    input.electrical_range_high.Set(22);
    input.engineering_range_low.Set(33);
    input.engineering_range_high.Set(44);
    input.number_of_decimal_places.Set(3);
    input.lineariser_units.Set(units);
}

struct Choice {
    int configuration;
    int units;
    std::vector<int> settings;
};

TEST(SmallInputRules, ChoosingAConfigurationWritesItsPresetAndDefaultRange) {
    const Choice choices[] = {
        {3, 0, {6, 3, 2, 10, 11, 22, -1000, 9000, 1, 0}},
        {3, 1, {6, 3, 2, 10, 11, 22, -140, 1650, 0, 1}},
        {9, 0, {4, 9, 2, 10, 11, 22, -2000, 6000, 1, 0}},
        {11, 0, {2, 0, 0, 10, 400, 2000, 33, 44, 3, 0}},
        {13, 0, {5, 0, 0, 10, 100, 500, 33, 44, 3, 0}},
        {15, 0, {2, 10, 0, 10, 400, 2000, 33, 44, 3, 0}},
        {16, 0, {3, 5, 1, 55, 11, 22, 33, 44, 3, 0}},
    };
    SmallBench bench("Q420");
    for (const auto& [configuration, units, settings] : choices) {
        Give_odd_settings(bench.store, configuration, units);
        Choose_input_configuration(bench.store, bench.model);
        EXPECT_EQ(Settings_of(bench.store), settings) << configuration;
    }
    EXPECT_EQ(bench.Value("remote setpoint range low"), -2000);
}

TEST(SmallInputRules, ActivationRewritesThePresetButNoRange) {
    SmallBench bench("Q470");
    Give_odd_settings(bench.store, 14, 1);
    Apply_input_preset(bench.store, bench.model);
    EXPECT_THAT(Settings_of(bench.store), ElementsAre(1, 0, 0, 10, 11, 22, 33, 44, 3, 1));
}

TEST(SmallInputRules, ALevelIndicatorDerivesNothing) {
    SmallBench bench("Y470");
    Give_odd_settings(bench.store, 2, 0);
    Apply_input_preset(bench.store, bench.model);
    Choose_input_configuration(bench.store, bench.model);
    EXPECT_THAT(Settings_of(bench.store), ElementsAre(3, 5, 1, 55, 11, 22, 33, 44, 3, 0));
}

TEST(SmallInputRules, AnotherInputTypeKeepsTheNumbersThatItCanMeasure) {
    SmallBench bench(
        "Q420",
        {{"input type", 3}, {"electrical range low", -2000}, {"electrical range high", 5025}});
    Reenter_electrical_range(bench.store, 2);
    EXPECT_THAT(Values_of(bench.store.electrical_range_low, bench.store.electrical_range_high),
                ElementsAre(0, 502));

    bench.store.input_type.Set(InputType::volts);
    Reenter_electrical_range(bench.store, 1);
    EXPECT_EQ(bench.Value("electrical range high"), 800);
}

TEST(SmallInputRules, TheElectricalRangeAppliesWhereNothingImpliesIt) {
    const struct {
        const char* model;
        int configuration, type, lineariser;
        bool applies, is_readable;
    } cases[] = {
        {"Q420", 4, 6, 4, false, false}, {"Q420", 11, 2, 0, false, true},
        {"Q420", 16, 6, 4, false, true}, {"Q420", 16, 4, 9, false, true},
        {"Q420", 16, 6, 0, true, true},  {"Q420", 16, 1, 4, true, true},
        {"Y470", 1, 2, 0, false, false}, {"Y470", 3, 6, 4, true, true},
    };
    for (const auto& [model, configuration, type, lineariser, applies, is_readable] : cases) {
        const SmallBench bench(model, {{"input configuration", configuration},
                                       {"input type", type},
                                       {"lineariser type", lineariser}});
        SCOPED_TRACE(testing::Message() << model << " " << configuration << " " << type);
        EXPECT_EQ(Electrical_range_applies(bench.store, bench.model), applies);
        EXPECT_EQ(Electrical_range_is_readable(bench.store, bench.model), is_readable);
    }
}

TEST(SmallInputRules, ALevelIndicatorKnowsItsCustomConfigurationByItsCode) {
    SmallBench bench("Y480", {{"input configuration", 3}});
    // The user's own database may word its options otherwise, in English too.
    bench.store.input_configuration.texts[3] = {"Own curve", "Benutzerdefiniert"};
    bench.store.input_configuration.texts[1] = {"custom", "custom"};
    EXPECT_TRUE(Lineariser_applies(bench.store, bench.model));
    bench.store.input_configuration.Set(1);
    EXPECT_FALSE(Lineariser_applies(bench.store, bench.model));
}

TEST(SmallInputRules, EachModelHasItsLinearisers) {
    const auto offered = [](const char* model) {
        return Codes_where<Lineariser>(13, std::bind_front(Model_offers, Model_named(model)));
    };
    EXPECT_THAT(offered("Y470"), ElementsAre(0, 10, 11, 12, 13));
    EXPECT_THAT(offered("Q480"), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13));
    EXPECT_EQ(offered("Q470").back(), 10);

    for (const auto& [model, lineariser, applies] : {std::tuple{"Y470", 0, false},
                                                     {"Y470", 10, true},
                                                     {"Q480", 10, false},
                                                     {"Q480", 13, true}}) {
        const SmallBench bench(model, {{"lineariser type", lineariser}});
        EXPECT_EQ(Breakpoints_apply(bench.store, bench.model), applies) << model << lineariser;
    }
}

TEST(SmallInputRules, TheRemoteSetpointNeedsItsBoard) {
    const struct {
        const char* model;
        int board, configuration;
        bool is_fitted, applies;
    } cases[] = {
        {"Q630", 2, 4, true, true},    {"Q630", 5, 16, false, false}, {"Q630", 8, 16, false, false},
        {"Q420", 1, 16, false, false}, {"Q420", 2, 4, true, false},   {"Q420", 2, 16, true, true},
    };
    for (const auto& [model, board, configuration, is_fitted, applies] : cases) {
        const SmallBench bench(model,
                               {{"option board", board}, {"input configuration", configuration}});
        SCOPED_TRACE(testing::Message() << model << " " << board);
        EXPECT_EQ(Remote_setpoint_fitted(bench.store, bench.model), is_fitted);
        EXPECT_EQ(Remote_setpoint_range_applies(bench.store, bench.model), applies);
    }
}

TEST(SmallInputRules, BreakpointsAreHeldToTheRanges) {
    SmallBench bench("Y470", {{"hardware assignment", 3}});
    const auto from_database = bench.store.breakpoint_x;
    Set_breakpoint_limits(bench.store, from_database);
    EXPECT_THAT(Limits_of(bench.store.breakpoint_x[20]), Pair(400, 2000));

    bench.Value("hardware assignment") = 1;
    Set_breakpoint_limits(bench.store, from_database);
    EXPECT_THAT(Limits_of(bench.store.breakpoint_x[20]), Pair(-8000, 9999));
    EXPECT_THAT(Limits_of(bench.store.breakpoint_y[20]), Pair(0, 1000));
}

TEST(PenInputRules, ChoosingAConfigurationWritesItsDefaults) {
    const Choice choices[] = {
        {3, 1, {6, 3, 2, 10, 11, 22, -1000, 9000, 1, 0}},
        {4, 1, {6, 4, 2, 10, 11, 22, -100, 1300, 0, 1}},
        {7, 1, {6, 7, 2, 10, 11, 22, -180, 1700, 0, 1}},
        {11, 1, {2, 0, 0, 10, 400, 2000, 33, 44, 3, 2}},
        {12, 1, {5, 0, 0, 10, 0, 500, 0, 1000, 1, 1}},
        {15, 1, {2, 10, 0, 10, 400, 2000, 0, 1000, 1, 2}},
        {16, 1, {3, 5, 1, 55, 11, 22, 33, 44, 3, 1}},
    };
    AnalogInput input;
    for (const auto& [configuration, units, settings] : choices) {
        Give_odd_settings(input, configuration, units);
        Choose_pen_input_configuration(input);
        EXPECT_EQ(Settings_of(input), settings) << configuration;
    }
}

TEST(PenInputRules, ActivationLeavesWhatTheUserMayEdit) {
    AnalogInput input;
    Give_odd_settings(input, 10, 1);
    Apply_pen_input_preset(input);
    EXPECT_THAT(Settings_of(input), ElementsAre(2, 0, 0, 10, 0, 2000, 33, 44, 3, 1));
}

TEST(PenInputRules, Input2IsAThermocoupleOnlyBesideOne) {
    SmallBench bench("TO420", {{"input 1 configuration", 9}});
    AnalogInput& input = bench.store.pen_input[2];
    Give_odd_settings(input, 4, 0);
    const auto kind = [&input] {
        return Values_of(input.input_configuration, input.lineariser_type, input.input_type);
    };
    const auto offered = [&bench](int number) {
        return Codes_where<Lineariser>(10, std::bind_front(Pen_input_offers, bench.store, number));
    };

    Restrict_input_2(bench.store, 1);
    EXPECT_THAT(kind(), ElementsAre(4, 5, 3));
    Restrict_input_2(bench.store, 2);
    EXPECT_THAT(kind(), ElementsAre(9, 9, 4));
    EXPECT_THAT(offered(2), ElementsAre(0, 9, 10));
    EXPECT_EQ(offered(1).size(), 11u);

    bench.Value("input 1 configuration") = 8;
    Restrict_input_2(bench.store, 2);
    EXPECT_THAT(Limits_of(input.input_configuration), Pair(1, 16));
}

}  // namespace
}  // namespace quillon
