// How soon the windows answer, with the heaviest models: each must stay within 150 ms from the
// choice of a model to its pages, 100 ms for a page-set switch or an Open that refreshes every
// page, and 16 ms (a frame) for an edit or a change of channel until the page is repainted.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "app/main_window.h"
#include "app/page_area.h"
#include "app/settings.h"
#include "comms/ports.h"
#include "support/lines.h"

namespace quillon {
namespace {

void Settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// What a main window needs around it, without the window.
struct Surroundings {
    explicit Surroundings(const QString& designation)
        : model(Model_named(designation)), translator(folders), line(model) {}

    const Model& model;
    QTemporaryDir directory;
    Folders folders{directory.path(), QUILLON_DATA_DIR};
    Settings settings;
    Translator translator;
    SimulatedLine line;
    Ports ports{line, line};
};

struct Window : Surroundings {
    explicit Window(const QString& designation)
        : Surroundings(designation),
          window(model, Access::full, folders, settings, translator, ports) {
        window.resize(1366, 768);
        window.show();
        Settle();
    }

    /// Brings a page of the present set up.
    Page& Bring_up(const QString& name) {
        window.workspace().Open_page(name);
        Settle();
        return window.page_area().Window_named(name)->page();
    }

    MainWindow window;
};

void Model_chosen_to_pages_ready(benchmark::State& state, const char* designation) {
    Surroundings around(designation);
    for (auto _ : state) {
        MainWindow window(around.model, Access::full, around.folders, around.settings,
                          around.translator, around.ports);
        window.resize(1366, 768);
        window.show();
        Settle();
        state.PauseTiming();
        window.hide();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(Model_chosen_to_pages_ready, BZ630, "BZ630")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Model_chosen_to_pages_ready, Q740, "Q740")->Unit(benchmark::kMillisecond);

void Page_set_switch(benchmark::State& state, const char* designation) {
    Window bench(designation);
    PageArea& area = bench.window.page_area();
    int set = 0;
    for (auto _ : state) {
        set = (set + 1) % static_cast<int>(area.page_sets().size());
        area.Load_page_set(set);
        Settle();
    }
}
BENCHMARK_CAPTURE(Page_set_switch, BZ630, "BZ630")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Page_set_switch, Q740, "Q740")->Unit(benchmark::kMillisecond);

void Open_with_every_page_refreshed(benchmark::State& state, const char* designation) {
    Window bench(designation);
    Workspace& workspace = bench.window.workspace();
    // Each page refreshes only while it is shown, so all of them are: all but the set switch,
    // which would load the other set.
    int shown = 0;
    for (PageWindow* page : bench.window.page_area().windows()) {
        if (page->page().objectName() != "Form43" && page->page().objectName() != "Form70") {
            page->showNormal();
            ++shown;
        }
    }
    Settle();
    state.counters["pages shown"] = shown;
    const QString path = bench.folders.Work_file("plant");
    workspace.Save_as(path);

    for (auto _ : state) {
        workspace.Open(path);
        Settle();
    }
}
BENCHMARK_CAPTURE(Open_with_every_page_refreshed, BZ630, "BZ630")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Open_with_every_page_refreshed, Q740, "Q740")->Unit(benchmark::kMillisecond);

/// The inputs page of the largest recorder: 24 channels, each with many boxes.
void Edit_until_repainted(benchmark::State& state) {
    Window bench("BZ630");
    Page& page = bench.Bring_up("Form25");
    auto* box = page.findChild<QLineEdit*>("Text6");
    box->setFocus();
    int value = 0;
    for (auto _ : state) {
        box->setText(QString::number(++value % 50));
        QTest::keyClick(box, Qt::Key_Return);
        page.repaint();
    }
}
BENCHMARK(Edit_until_repainted)->Unit(benchmark::kMillisecond);

void Change_of_channel_until_repainted(benchmark::State& state) {
    Window bench("BZ630");
    Page& page = bench.Bring_up("Form25");
    auto* channels = page.findChild<QComboBox*>("Combo2");
    channels->setFocus();
    bool up = false;
    for (auto _ : state) {
        if (channels->currentIndex() == 0 || channels->currentIndex() == channels->count() - 1)
            up = !up;
        QTest::keyClick(channels, up ? Qt::Key_Down : Qt::Key_Up);
        page.repaint();
    }
}
BENCHMARK(Change_of_channel_until_repainted)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillon
