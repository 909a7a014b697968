// The largest configuration's full report must build within 50 ms, and its first page must show
// in the preview within 200 ms: the whole report is built and laid out, since the preview counts
// its pages, and the window with its first page is drawn.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "report/report_text.h"
#include "report/ui/preview_window.h"
#include "store/workspace.h"

namespace quillon {
namespace {

struct FullReport {
    FullReport() {
        Trailer& trailer = workspace.configuration().trailer();
        trailer.group_include.fill(true);
        trailer.report_summary_only = false;
    }

    QTemporaryDir directory;
    Folders folders{directory.path(), QUILLON_DATA_DIR};
    Translator translator{folders};
    Workspace workspace{Model_named("BZ630"), folders, translator, Access::full};
};

void Bz630_full_report(benchmark::State& state) {
    FullReport report;
    for (auto _ : state)
        benchmark::DoNotOptimize(Build_report_text(report.workspace));
}
BENCHMARK(Bz630_full_report)->Unit(benchmark::kMillisecond);

void Bz630_first_preview_page(benchmark::State& state) {
    FullReport report;
    for (auto _ : state) {
        PreviewWindow preview(report.workspace, PreviewWindow::Mode::print_preview, {}, nullptr);
        preview.Show_report(Build_report_text(report.workspace));
        preview.show();
        benchmark::DoNotOptimize(preview.grab());
        state.counters["pages"] = static_cast<double>(preview.pages().size());
    }
}
BENCHMARK(Bz630_first_preview_page)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quillon
