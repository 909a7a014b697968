#include "controller/basic/input_rules.h"

#include "support/bench.h"

namespace quillon {
namespace {

using testing::ElementsAre;

TEST(ControllerInputRules, EachInputOffersWhatItCanMeasure) {
    EXPECT_THAT(Controller_input_configuration_map(1),
                ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 22));
    EXPECT_THAT(Controller_input_configuration_map(2),
                ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 15, 16, 17, 18, 22));
    EXPECT_THAT(
        Controller_input_configuration_map(3),
        ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 22));
    EXPECT_THAT(Controller_input_type_map(2), ElementsAre(1, 2, 6));
    EXPECT_EQ(Controller_input_type_map(3).front(), 1);
    EXPECT_EQ(Controller_input_type_map(3).size(), 20u);
}

TEST(ControllerInputRules, AConfigurationSettlesItsOwnRecordsAndNoOthers) {
    // Type, lineariser, units, fault level, electrical high, low and places.
    using Records = std::array<int, 7>;
    const Records before{4, 3, 2, 55, 77, 33, 2};
    const Records bare{6, 0, 0, 55, 77, 33, 2};
    const std::tuple<int, Records, Records> cases[] = {
        {0, before, {1, 3, 2, 10, 77, 33, 2}},
        {1, bare, {6, 1, 1, 10, 0, 0, 1}},
        {9, before, {6, 9, 2, 10, 0, 0, 1}},
        {10, before, {5, 10, 2, 10, 0, 0, 1}},
        {11, before, {2, 0, 0, 10, 200, 0, 1}},
        {12, before, {2, 0, 0, 10, 2000, 400, 2}},
        {13, before, {3, 0, 0, 10, 50, 0, 1}},
        {14, before, {3, 0, 0, 10, 50, 10, 1}},
        {15, before, {1, 3, 2, 10, 500, 0, 1}},
        {16, bare, {2, 11, 1, 10, 2000, 400, 2}},
        {17, before, {2, 12, 2, 10, 2000, 400, 2}},
        {18, before, {2, 13, 2, 10, 2000, 400, 2}},
        {20, before, {4, 3, 2, 55, 77, 33, 0}},
        {21, before, {1, 3, 2, 10, 77, 33, 2}},
        {22, before, before},
        {22, bare, {6, 0, 0, 55, 0, 0, 1}},
    };

    for (const auto& [configuration, start, expected] : cases) {
        ControllerStore store;
        ControllerInput& input = store.input[3];
        const std::array<Param*, 7> records{
            &input.type,         &input.lineariser_type, &input.lineariser_units,
            &input.fault_detect, &input.electrical_high, &input.electrical_low,
            &input.electrical_dp};
        for (std::size_t index = 0; index < records.size(); ++index)
            records[index]->value = start[index];
        input.configuration.value = configuration;

        Derive_from_input_configuration(store, 3);

        Records derived;
        std::ranges::transform(records, derived.begin(), &Param::value);
        EXPECT_EQ(derived, expected) << "configuration " << configuration;
    }
}

}  // namespace
}  // namespace quillon
