// The largest configuration must open, and save, within 10 ms. No page is loaded. Read the CPU
// column, which leaves out the wait for the disk.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "store/workspace.h"

namespace quillon {
namespace {

void Bz630_file(benchmark::State& state, void (Workspace::*command)(const QString&)) {
    const QTemporaryDir directory;
    const Folders folders{directory.path(), QUILLON_DATA_DIR};
    Translator translator(folders);
    Workspace workspace(Model_named("BZ630"), folders, translator, Access::full);
    const QString path = folders.Work_file("plant.bz6");
    workspace.Save_as(path);

    for (auto _ : state)
        (workspace.*command)(path);
}
BENCHMARK_CAPTURE(Bz630_file, open, &Workspace::Open)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Bz630_file, save, &Workspace::Save_as)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillon
