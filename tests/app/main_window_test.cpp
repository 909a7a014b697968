#include <QLabel>
#include <QTest>

#include "support/window_bench.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

void Click_minimised(const WindowBench& bench, const QString& page) {
    QTest::mouseClick(bench.window.page_area().Window_named(page), Qt::LeftButton);
    Settle();
}

TEST(FileCommands, SaveTakesPendingTextAndAsksForANameOnlyOnce) {
    WindowBench bench("Q420");
    const User page = bench.Open("Form1");
    page.Type("Text6", "42.5");
    bench.responder.Will_choose_file(bench.folders.Work_file("plant"));
    bench.Trigger("mnusave");
    EXPECT_FALSE(bench.workspace.changes_made());
    EXPECT_EQ(bench.window.status_panel().text(), "Q420 company standard    (plant.420)");

    page.Type("Text9", "77");
    bench.Trigger("mnusave");
    bench.Trigger("mnunew");
    EXPECT_EQ(page.Text("Text6"), "100.0");

    bench.responder.Will_choose_file(bench.folders.Work_file("plant.420"));
    bench.Trigger("mnuopen");
    EXPECT_EQ(page.Text("Text6"), "42.5");
    EXPECT_EQ(page.Text("Text9"), "77.");
}

TEST(FileCommands, UnsavedChangesGoOnlyWhenTheUserSaysSoOrTheyAreSaved) {
    for (const char* command : {"mnunew", "mnuopen", "mnuupld", "mnuclose", "mnuexit"}) {
        SCOPED_TRACE(command);
        WindowBench bench("Q420");
        bench.Open("Form1").Type("Text9", "77");
        const auto expect_abandoned_after = [&](QMessageBox::StandardButton answer, int messages) {
            bench.responder.Will_answer(answer);
            bench.Trigger(command);
            EXPECT_THAT(bench.responder.Take_messages(), SizeIs(messages));
            EXPECT_EQ(bench.Value("integral time"), 77);
            EXPECT_TRUE(bench.workspace.changes_made() && bench.window.isVisible());
        };

        expect_abandoned_after(QMessageBox::Cancel, 1);
        expect_abandoned_after(QMessageBox::Yes, 1);  // and the file dialog is cancelled

        QDir().mkdir(bench.folders.Work_file("gone"));
        bench.workspace.Save_as(bench.folders.Work_file("gone/plant.420"));
        QDir(bench.folders.Work_file("gone")).removeRecursively();
        bench.workspace.Set_changes_made();
        expect_abandoned_after(QMessageBox::Yes, 2);
    }

    WindowBench bench("Q420");
    bench.workspace.Set_changes_made();
    bench.responder.Will_answer(QMessageBox::No);
    bench.Trigger("mnuexit");
    EXPECT_THAT(bench.responder.Take_messages(),
                ElementsAre("Changes have been made, save before exit?"));
    EXPECT_FALSE(bench.window.isVisible());
}

TEST(Pages, OpenWithAClickAndArePutAwayByOkWithoutMarkingAChange) {
    WindowBench bench("Q420");
    const PageWindow& window = *bench.window.page_area().Window_named("Form1");
    ASSERT_TRUE(window.isMinimized());

    Click_minimised(bench, "Form1");
    EXPECT_FALSE(window.isMinimized());
    EXPECT_EQ(window.y(), 0);
    EXPECT_NEAR(window.geometry().center().x(), bench.window.page_area().width() / 2, 2);

    User(window.page()).Click("Command3D2");
    EXPECT_TRUE(window.isMinimized());
    EXPECT_FALSE(bench.workspace.changes_made());
}

// Whoever waits on pages being loaded sees the hourglass over every window, and the arrow after.
TEST(Pages, LoadUnderTheHourglass) {
    struct Case {
        const char* model;
        const char* page_loaded;
        std::function<void(WindowBench&)> load;
        bool loaded_before = false;  ///< and put away first
    };
    const Case cases[] = {
        {"Q860", "Form55",
         [](WindowBench& bench) { bench.window.page_area().Window_named("Form43")->Bring_up(); }},
        {"BZ630", "Form25", [](WindowBench& bench) { bench.Open("Form31").Click("Command3D1"); }},
        {"Q630", "Form4", [](WindowBench& bench) { bench.Open("Form4"); }, true},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.model);
        WindowBench bench(one.model);
        if (one.loaded_before) {
            bench.window.page_area().Window_named(one.page_loaded)->Unload();
            Settle();
        }
        const auto pointer = Pointer_when_first_seen(one.page_loaded, [&] {
            one.load(bench);
            Settle();
        });
        EXPECT_EQ(pointer, Qt::WaitCursor);
        EXPECT_EQ(Pointer_shown(), Qt::ArrowCursor);
    }
}

TEST(TitlePage, EditsReachTheTrailerAtOnceAndNothingElseWrites) {
    WindowBench bench("Q630");
    const Trailer& trailer = bench.workspace.configuration().trailer();
    bench.Trigger("mnutitle");
    const User page(bench.window.page_area().Window_named("Form11")->page());

    page.Type("Text2", QString(45, 'x'));
    EXPECT_EQ(bench.window.status_panel().text(), QString(40, 'x') + "    (q630std.630)");
    QTest::keyClicks(&page.Find("Text1"), "one\rtwo");
    EXPECT_EQ(trailer.config_comments, "one\r\ntwo");

    bench.Save_and_reopen();
    EXPECT_EQ(page.Text("Text1"), "one\ntwo");
    page.Click("Command3d2");
    EXPECT_EQ(trailer.config_comments, "");
    EXPECT_EQ(trailer.config_title.size(), 40);

    QTest::keyClicks(&page.Find("Text1"), "stale");
    bench.workspace.New_configuration();
    EXPECT_EQ(page.Text("Text1"), "");
    page.Click("Command3d1");
    EXPECT_EQ(trailer.config_comments, "");
    bench.Trigger("mnutitle");
    page.Click("Command3d2");
    EXPECT_FALSE(bench.workspace.changes_made()) << "there was nothing to clear";

    page.Find<QLineEdit>("Text2").setFocus();
    page.Find<QLineEdit>("Text2").selectAll();
    page.Find<QLineEdit>("Text2").insert("pasted");  // as a paste does
    EXPECT_EQ(trailer.config_title, "pasted");
    EXPECT_TRUE(bench.workspace.changes_made());
}

}  // namespace
}  // namespace quillon
