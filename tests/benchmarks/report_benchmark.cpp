// The full report of the largest configuration must build within 50 ms.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "report/report_text.h"
#include "store/workspace.h"

namespace quillon {
namespace {

void BM_Bz630_full_report(benchmark::State& state) {
    const QTemporaryDir directory;
    const Folders folders{directory.path(), QUILLON_DATA_DIR};
    Translator translator(folders);
    Workspace workspace(Model_named("BZ630"), folders, translator, Access::full);
    Trailer& trailer = workspace.configuration().trailer();
    trailer.group_include.fill(true);
    trailer.report_summary_only = false;

    for (auto _ : state)
        benchmark::DoNotOptimize(Build_report_text(workspace));
}
BENCHMARK(BM_Bz630_full_report)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillon
