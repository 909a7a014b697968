#include "controller/advanced/valve_rules.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

TEST(MotorisedValve, ItsSettingsFollowTheControlOutputType) {
    const struct {
        int output_type;
        bool fitted;
        bool feedback;
        int deadband_places;
        Limits deadband_limits;
    } cases[] = {
        {4, true, true, 1, {0, 1000}},
        {5, true, false, 2, {0, 9999}},
        {0, false, false, 1, {0, 9999}},
        {3, false, false, 1, {0, 9999}},
    };
    ControllerStore s;
    s.valve_deadband.Set_limits({0, 9999});
    s.input[1].engineering_dp.value = 2;
    for (const auto& [output_type, fitted, feedback, places, limits] : cases) {
        s.control_output_type.value = output_type;
        EXPECT_EQ(Valve_fitted(s), fitted) << output_type;
        EXPECT_EQ(Valve_has_feedback(s), feedback) << output_type;
        EXPECT_EQ(Valve_deadband_places(s), places) << output_type;
        EXPECT_EQ(Valve_deadband_limits(s).high, limits.high) << output_type;
        EXPECT_EQ(Valve_deadband_limits(s).low, limits.low) << output_type;
    }
}

}  // namespace
}  // namespace quillon
