#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QFile>

#include "comms/ui/progress_box.h"
#include "comms/upload.h"
#include "support/lines.h"

namespace quillon {
namespace {

// What the program adds to the 51 s that a BZ630's 7,549 bytes take on the wire: at most 1 s.
// The fixed waits are skipped, and the simulated instrument's share is included.
void Upload_bz630_over_a_pseudo_terminal(benchmark::State& state) {
    const Model& model = Model_named("BZ630");
    TerminalLine line(model);
    Instrument instrument(model, 1, line.link, line.clock);
    Translator translator({line.directory.path(), QUILLON_DATA_DIR});
    NotingView messages;

    for (auto _ : state) {
        ProgressBox box(translator, nullptr);
        if (!Upload_image({instrument, box, messages}, line.device.memory))
            state.SkipWithError("the upload failed");
    }
}
BENCHMARK(Upload_bz630_over_a_pseudo_terminal)->Unit(benchmark::kMillisecond)->UseRealTime();

// The kernel's share of the above, which differs greatly between machines.
void Bare_pseudo_terminal_for_as_many_exchanges(benchmark::State& state) {
    const TerminalPort port;
    const PseudoTerminal terminal(port.link_path);
    const int near_end = open(QFile::encodeName(port.link_path), O_RDWR | O_NOCTTY);
    const auto carry = [](int from, int to) {
        char frame[7] = {};
        return write(from, frame, sizeof frame) > 0 && read(to, frame, sizeof frame) > 0;
    };

    for (auto _ : state) {
        for (int exchange = 0; exchange < 7549; ++exchange) {
            if (!carry(near_end, terminal.far_end()) || !carry(terminal.far_end(), near_end))
                state.SkipWithError("the terminal failed");
        }
    }
    close(near_end);
}
BENCHMARK(Bare_pseudo_terminal_for_as_many_exchanges)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quillon
