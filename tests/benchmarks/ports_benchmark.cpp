#include <benchmark/benchmark.h>

#include "comms/ports.h"
#include "support/lines.h"

namespace quillon {

// Start-up detection over this machine's own serial devices, none of them linked in the work
// folder; the picture screen takes no keys until it ends.
void Detect_ports_of_this_machine(benchmark::State& state) {
    const QTemporaryDir work;
    SerialLink link({work.path()});
    HastyClock clock;
    Ports ports(link, clock);

    for (auto _ : state) {
        int comm_port = 1;
        ports.Auto_detect_ports(comm_port, [] { return false; });
        benchmark::DoNotOptimize(comm_port);
    }
}
BENCHMARK(Detect_ports_of_this_machine)->Unit(benchmark::kMicrosecond);

}  // namespace quillon
