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

TEST(PortDetection, ListsTheMachinesDevicesOnceAndNamesThePortsTheSame) {
    const QTemporaryDir work;
    QFile::link(work.filePath("adapter"), work.filePath("com2"));
    QStringList machine{work.filePath("ttyUSB0"), work.filePath("ttyS0"), work.filePath("ttyS1")};
    int listings = 0;
    SerialLink link({work.path()}, [&] {
        ++listings;
        return machine;
    });
    const auto devices = [&] {
        QStringList names;
        for (int port = 1; port <= last_probed_port; ++port)
            names << link.Device_of(port);
        return names;
    };
    const QStringList expected{machine[0], work.filePath("adapter"), machine[2], "", "", ""};
    EXPECT_EQ(devices(), expected);

    HastyClock clock;
    Ports ports(link, clock);
    int comm_port = 1;
    listings = 0;
    ports.Auto_detect_ports(comm_port, [] { return false; });
    EXPECT_EQ(listings, 1);

    {
        const Link::DeviceSurvey survey(link);
        EXPECT_EQ(devices(), expected);
        machine.prepend(work.filePath("ttyUSB1"));
        EXPECT_EQ(devices(), expected) << "while the survey lasts";
    }
    EXPECT_EQ(devices().first(), work.filePath("ttyUSB1")) << "once a new adapter is plugged in";
}

}  // namespace
}  // namespace quillon
