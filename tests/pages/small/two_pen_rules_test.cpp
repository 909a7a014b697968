#include "pages/small/two_pen_rules.h"

#include "pages/small/small_bench.h"

namespace quillon {
namespace {

using testing::ElementsAre;

TEST(TwoPenRules, TheHardwareConfigurationFixesTheOutputAndTheMainsFilter) {
    const struct {
        int type, configuration;
        std::vector<int> after;
    } cases[] = {
        {2, 1, {1, 1, 0}}, {2, 2, {2, 2, 0}}, {2, 3, {3, 1, 1}}, {2, 4, {4, 2, 1}},
        {1, 2, {1, 1, 0}}, {1, 4, {3, 1, 1}}, {1, 5, {5, 0, 1}},
    };
    for (const auto& [type, configuration, after] : cases) {
        SmallBench bench("TO420", {{"instrument type", type},
                                   {"hardware configuration", configuration},
                                   {"analog o/p function", 0},
                                   {"mains filter", 1}});
        SmallStore& s = bench.store;
        Apply_hardware_configuration(s);
        EXPECT_EQ(Values_of(s.hardware_configuration, s.analog_output_function, s.mains_filter),
                  after);
    }
}

TEST(TwoPenRules, OneInputLeavesThreeConfigurations) {
    SmallBench bench("TO420");
    EXPECT_THAT(Hardware_configurations_offered(bench.store), ElementsAre(1, 2, 3, 4, 5));
    bench.Value("instrument type") = 1;
    EXPECT_THAT(Hardware_configurations_offered(bench.store), ElementsAre(1, 3, 5));
}

TEST(TwoPenRules, TheRetransmissionHasThePlacesOfItsInput) {
    SmallBench bench("TO420", {{"input 1 number of decimal places", 2},
                               {"input 2 number of decimal places", 3}});
    for (const auto& [function, places] : {std::pair{0, 0}, {1, 2}, {2, 3}, {3, 0}}) {
        bench.Value("analog o/p function") = function;
        EXPECT_EQ(Retransmission_places(bench.store), places) << function;
    }
}

}  // namespace
}  // namespace quillon
