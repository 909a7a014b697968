#include "comms/ports.h"

#include "comms/rig.h"

namespace quillon {
namespace {

TEST(PortDetection, MovesToTheLowestPortUnlessThePresentOneOpens) {
    const struct {
        QSet<int> usable;
        QSet<int> slow;
        int probes_before_cancel;
        int before;
        int after;
    } cases[] = {
        {{3, 5}, {}, 6, 2, 3}, {{3, 5}, {}, 6, 5, 5}, {{3, 6}, {3}, 6, 2, 6},
        {{7}, {}, 6, 2, 2},    {{3, 5}, {}, 4, 5, 3},
    };
    for (const auto& test : cases) {
        SimulatedLine line(Model_named("Q420"));
        line.ports_that_open = test.usable;
        line.slow_ports = test.slow;
        int turns = 0;
        line.on_events = [&] { ++turns; };

        Ports ports(line, line);
        int comm_port = test.before;
        ports.Auto_detect_ports(comm_port, [&] { return turns > test.probes_before_cancel; });
        EXPECT_EQ(comm_port, test.after);
        EXPECT_EQ(ports.ports_detected(), !test.usable.contains(7));
        EXPECT_THAT(line.log, testing::Each(testing::AnyOf("open", "close")));
        EXPECT_FALSE(line.open_port);
    }
}

}  // namespace
}  // namespace quillon
