#include "pages/small/setpoint_rules.h"

#include "pages/small/small_bench.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(SmallSetpointRules, RemoteTypesNeedABoard) {
    const auto offered = [](int board) {
        const SmallBench bench("Q420", {{"option board", board}});
        return Codes_where<SetpointType>(5, std::bind_front(Offers_setpoint_type, bench.store));
    };
    EXPECT_THAT(offered(1), ElementsAre(0, 3, 4, 5));
    EXPECT_THAT(offered(2), ElementsAre(0, 1, 2, 3, 4, 5));
}

TEST(SmallSetpointRules, LimitsNarrowWithoutMovingAValue) {
    SmallBench bench("Q420", {{"setpoint low limit", 10},
                              {"setpoint high limit", 150},
                              {"engineering range high", 300}});
    const QByteArray before = bench.File_bytes();
    Apply_setpoint_limits(bench.store);
    Apply_profile_limits(bench.store);

    EXPECT_THAT(Limits_of(bench.store.local_setpoint_value), Pair(10, 150));
    EXPECT_THAT(Limits_of(bench.store.fixed_setpoint[4]), Pair(10, 150));
    EXPECT_THAT(Limits_of(bench.store.segment_3_end_value), Pair(-100, 300));
    EXPECT_EQ(bench.File_bytes(), before);
}

TEST(SmallProfileRules, RampsAndSoaksShareOneTimeScale) {
    SmallBench bench("Q420", {{"segment 1 start value", 0},
                              {"segment 1 end value", 100},
                              {"segment 1 ramp rate", 10},
                              {"segment 2 soak time", 10},
                              {"segment 3 end value", 50},
                              {"segment 3 ramp rate", 5},
                              {"segment 4 soak time", 20}});
    using P = RampSoakPoint;
    EXPECT_THAT(Profile_corners(bench.store),
                ElementsAre(P{0, 0}, P{100, 100}, P{101, 100}, P{201, 50}, P{203, 50}));

    bench.Value("number of decimal places") = 3;  // The rates now have no place more than values.
    bench.Value("segment 3 ramp rate") = 0;
    EXPECT_EQ(Ramp_rate_places(bench.store), 3);
    EXPECT_THAT(Profile_corners(bench.store),
                ElementsAre(P{0, 0}, P{10, 100}, P{11, 100}, P{11, 50}, P{13, 50}));
}

}  // namespace
}  // namespace quillon
