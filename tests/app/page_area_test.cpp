#include <QMenu>

#include "support/window_bench.h"

namespace quillon {
namespace {

using testing::ElementsAreArray;

QStringList Numbered(std::initializer_list<int> form_numbers) {
    QStringList names;
    for (const int number : form_numbers)
        names << QString("Form%1").arg(number);
    return names;
}

/// The pages in the order of the Windows menu, which lists the windows as they were made.
QStringList Windows_menu(WindowBench& bench) {
    auto* menu = bench.window.findChild<QMenu*>("mnuwindows");
    Q_EMIT menu->aboutToShow();
    QStringList names;
    const QList<PageWindow*> windows = bench.window.page_area().windows();
    for (const QAction* entry : menu->actions()) {
        const auto shown = std::ranges::find_if(windows, [entry](const PageWindow* window) {
            return Without_mnemonic(window->windowTitle()) == entry->text();
        });
        names << (shown == windows.end() ? entry->text() : (*shown)->page().objectName());
    }
    return names;
}

bool All_minimised(const WindowBench& bench) {
    return std::ranges::all_of(bench.window.page_area().windows(),
                               [](const PageWindow* window) { return window->isMinimized(); });
}

TEST(PageSets, TheLevelSwitchStaysInItsPlaceWhileTheLevelsTakeTurns) {
    for (const char* designation : {"Q860", "BZ630", "TW420A"}) {
        SCOPED_TRACE(designation);
        WindowBench bench(designation);
        PageArea& area = bench.window.page_area();
        const QStringList basic = area.page_sets()[0].pages;
        const QStringList advanced = area.page_sets()[1].pages;
        const PageWindow* level_switch = area.Window_named("Form43");
        EXPECT_THAT(Windows_menu(bench), ElementsAreArray(basic + QStringList{"Form43"}));

        for (const QStringList& shown : {advanced, basic}) {
            area.Window_named("Form43")->Bring_up();
            Settle();
            EXPECT_EQ(area.Window_named("Form43"), level_switch);
            EXPECT_THAT(Windows_menu(bench), ElementsAreArray(QStringList{"Form43"} + shown));
            EXPECT_TRUE(All_minimised(bench));
            EXPECT_EQ(area.Window_named("Form43")->windowTitle(),
                      area.page_sets()[shown == basic ? 1 : 0].caption);
        }
        EXPECT_FALSE(bench.workspace.changes_made());
    }
}

// A dialog that a page opened stays across a swap; Total Print goes with its totaliser page.
TEST(PageSets, APageInNoSetStaysLoadedWhileTheLevelsTakeTurns) {
    const struct {
        const char* model;
        const char* opener;
        const char* button;
        const char* page;
    } cases[] = {
        {"BZ630", "Form25", "Command3D2", "Form26"},
        {"Q860", "Form49", "Command3D3", "Form65"},
    };
    for (const auto& [model, opener, button, page] : cases) {
        SCOPED_TRACE(model);
        WindowBench bench(model);
        PageArea& area = bench.window.page_area();
        bench.Open(opener).Click(button);
        Settle();
        const PageWindow* opened = area.Window_named(page);
        ASSERT_TRUE(opened);
        for (int swap = 0; swap < 2; ++swap) {
            area.Window_named("Form43")->Bring_up();
            Settle();
            EXPECT_EQ(area.Window_named(page), opened);
        }
        EXPECT_EQ(Windows_menu(bench).indexOf(page), Windows_menu(bench).indexOf("Form43") + 1);
    }
}

TEST(PageSets, TheQ740sGroupWindowStaysAndTheGroupInViewIsNotLoadedAgain) {
    WindowBench bench("Q740");
    PageArea& area = bench.window.page_area();
    const PageWindow* groups = area.Window_named("Form70");
    User(bench.Open("Form70")).Click("cmdPage2");
    EXPECT_EQ(area.Window_named("Form70"), groups);
    EXPECT_THAT(Windows_menu(bench), ElementsAreArray(Numbered({70, 52, 67, 68, 69})));
    EXPECT_TRUE(All_minimised(bench));

    const QList<PageWindow*> profile_pages = area.windows();
    User(bench.Open("Form70")).Click("cmdPage2");
    EXPECT_EQ(area.windows(), profile_pages);
    EXPECT_TRUE(All_minimised(bench));
}

TEST(PageSets, HardwareOkLoadsItsPagesAgainAsNewWindowsInItsOrder) {
    for (const auto& [designation, hardware, after_ok] :
         {std::tuple{"BZ630", "Form31", Numbered({30, 43, 31, 25, 27, 28, 29, 33, 32, 11})},
          {"TW420A", "Form71", Numbered({71, 11, 25, 27, 29, 81, 85, 82, 43})},
          {"TW420B", "Form71", Numbered({71, 11, 25, 27, 29, 81, 85, 82, 84})}}) {
        SCOPED_TRACE(designation);
        WindowBench bench(designation);
        PageArea& area = bench.window.page_area();
        const QList<PageWindow*> before = area.windows();
        bench.Open(hardware).Click("Command3D1");

        EXPECT_THAT(Windows_menu(bench), ElementsAreArray(after_ok));
        EXPECT_TRUE(All_minimised(bench));
        // The first two are windows that OK leaves as they were.
        for (const PageWindow* window : area.windows().sliced(2))
            EXPECT_FALSE(before.contains(window)) << window->page().objectName().toStdString();
        EXPECT_FALSE(bench.workspace.changes_made());
    }

    // The TW420A's switch, made anew, swaps the levels as before.
    WindowBench bench("TW420A");
    bench.Open("Form71").Click("Command3D1");
    bench.window.page_area().Window_named("Form43")->Bring_up();
    Settle();
    EXPECT_NE(bench.window.page_area().Window_named("Form40"), nullptr);
}

}  // namespace
}  // namespace quillon
