#include <QAction>
#include <QDialog>

#include "support/window_bench.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

QString Export_card(WindowBench& bench) {
    const QString path = bench.folders.Work_file("card.cfg");
    bench.responder.Will_answer(QMessageBox::Yes);
    bench.responder.Will_choose_file(path);
    bench.Trigger("mnucardout");
    EXPECT_EQ(bench.responder.Take_messages().size(), 1);
    return path;
}

std::string Messages(WindowBench& bench) {
    return bench.responder.Take_messages().join('|').toStdString();
}

TEST(CardCommands, ExportThenImportGivesBackTheConfiguration) {
    for (const char* designation : {"BZ630", "TW420A"}) {
        WindowBench bench(designation);
        Configuration& configuration = bench.workspace.configuration();
        Fill_at_random(configuration, 5);
        bench.Save_and_reopen();  // Lets the pages' rules empty the positions that cannot be used.
        const QByteArray exported = bench.File_bytes();
        const QString path = Export_card(bench);

        bench.workspace.New_configuration();
        bench.responder.On_dialog("Form15",
                                  [](QDialog& dialog) { User(dialog).Click("mnucardin"); });
        bench.responder.Will_choose_file(path);
        bench.window.Show_start_choice();

        EXPECT_THAT(Rows_that_differ(configuration, bench.File_bytes(), exported),
                    ElementsAre("(trailer)"));
        EXPECT_EQ(configuration.trailer().config_title, "card.cfg");
        EXPECT_EQ(bench.workspace.file_path(), "") << "Save must not overwrite the card file";
    }
}

TEST(CardCommands, ExportAsksAboutTheAddressesAndIsNoSave) {
    WindowBench bench("BZ630");
    bench.workspace.Set_changes_made();
    const QString path = bench.folders.Work_file("card.cfg");
    bench.responder.Will_choose_file(path);

    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        bench.responder.Will_answer(answer);
        bench.Trigger("mnucardout");
        EXPECT_THAT(Messages(bench), HasSubstr("not been verified"));
        EXPECT_EQ(QFile::exists(path), answer == QMessageBox::Yes);
    }
    EXPECT_TRUE(bench.workspace.changes_made());
}

TEST(CardCommands, ACancelledOrRefusedImportChangesNothing) {
    WindowBench bench("TW420A");
    const QString path = Export_card(bench);
    const QByteArray card = Read_file(path);
    bench.Open("Form71").Pick("Combo1", 2);
    const QByteArray before = bench.File_bytes();

    const std::tuple<QMessageBox::StandardButton, QByteArray, const char*> cases[] = {
        {QMessageBox::Cancel, card, "save before import?"},
        {QMessageBox::No, card.chopped(1), "3022 bytes instead of 3023"},
        {QMessageBox::No, char(card[0] + 1) + card.mid(1), "checksum"},
    };
    bench.responder.Will_choose_file(path);
    bench.responder.Will_choose_file(path);
    for (const auto& [answer, bytes, message] : cases) {
        Write_file(path, bytes);
        bench.responder.Will_answer(answer);
        bench.Trigger("mnucardin");
        EXPECT_THAT(Messages(bench), HasSubstr(message));
        EXPECT_EQ(bench.File_bytes(), before);
        EXPECT_TRUE(bench.workspace.changes_made());
    }
}

TEST(CardCommands, NeedACardAndExportNeedsFullAccess) {
    const auto available = [](const char* designation, Access access) {
        const WindowBench bench(designation, access);
        QStringList names;
        for (const char* name : {"mnucardin", "mnucardout"}) {
            if (const auto* action = bench.window.findChild<QAction*>(name);
                action && action->isEnabled())
                names << name;
        }
        return names;
    };
    EXPECT_THAT(available("TW420B", Access::full), IsEmpty());
    EXPECT_THAT(available("BZ630", Access::read_only), ElementsAre("mnucardin"));
}

// Save as and the card export propose the file dialogs' name: "newconf" until the configuration
// has a file of its own.
TEST(CardCommands, SaveAsAndExportProposeTheFileDialogsName) {
    WindowBench bench("BZ630");
    const auto proposed = [&] {
        bench.Trigger("mnusaveas");
        bench.responder.Will_answer(QMessageBox::Yes);
        bench.Trigger("mnucardout");
        bench.responder.Take_messages();
        return bench.responder.Take_proposed_files();
    };
    EXPECT_THAT(proposed(), ElementsAre("newconf.bz6", "newconf.cfg"));
    const QString plant = bench.folders.Work_file("plant.house.bz6");
    bench.workspace.Save_as(plant);
    EXPECT_THAT(proposed(), ElementsAre("plant.house.bz6", "plant.house.cfg"));
}

}  // namespace
}  // namespace quillon
