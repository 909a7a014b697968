#include "pages/small/operator_rules.h"

#include "pages/small/small_bench.h"

namespace quillon {
namespace {

TEST(SmallOperatorRules, ThePowerFailureSettingFixesOrFreesTheStartUp) {
    const struct {
        int setting, mode;
        std::vector<int> mode_output_and_state;
        bool output_applies, state_applies;
    } cases[] = {
        {0, 2, {0, 333, 1}, false, false},  {1, 2, {1, 333, 1}, false, false},
        {2, 2, {1, -100, 1}, false, false}, {3, 2, {1, 1000, 1}, false, false},
        {4, 0, {2, 333, 0}, false, false},  {5, 0, {0, 333, 1}, true, true},
        {5, 1, {1, 333, 1}, true, false},   {5, 2, {2, 333, 1}, false, true},
    };
    for (const auto& [setting, mode, after, output_applies, state_applies] : cases) {
        SCOPED_TRACE(testing::Message() << setting << " " << mode);
        SmallBench bench("Q420", {{"power failure settings", setting},
                                  {"power failure mode", mode},
                                  {"power failure output", 333},
                                  {"auto state", 1}});
        SmallStore& s = bench.store;
        Derive_power_failure_mode(s);
        EXPECT_EQ(Values_of(s.power_failure_mode, s.power_failure_output, s.auto_state), after);
        EXPECT_EQ(Startup_output_applies(s), output_applies);
        EXPECT_EQ(Auto_state_applies(s), state_applies);
    }
}

}  // namespace
}  // namespace quillon
