#include <benchmark/benchmark.h>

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

}  // namespace
}  // namespace quillon
