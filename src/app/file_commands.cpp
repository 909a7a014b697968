#include "app/file_commands.h"

#include <QMenu>

#include "app/file_dialogs.h"
#include "app/main_window.h"
#include "core/ui/messages.h"
#include "report/report_exports.h"

namespace quillon {
namespace {

FileType Configuration_files(const Workspace& workspace) {
    const Model& model = workspace.model();
    return {model.designation + (' ' + workspace.Translate_text("configuration files")),
            model.extension};
}

bool Save_as(MainWindow& window) {
    Workspace& workspace = window.workspace();
    const QString path = Ask_file_to_write(
        window, "Save as", Configuration_files(workspace),
        Change_extension(File_dialog_name(workspace), workspace.model().extension));
    if (path.isEmpty())
        return false;
    workspace.Save_as(path);
    return true;
}

bool Save(MainWindow& window) {
    Workspace& workspace = window.workspace();
    if (workspace.file_path().isEmpty())
        return Save_as(window);
    workspace.Save_as(workspace.file_path());
    return true;
}

void New(MainWindow& window) {
    if (Offer_to_save(window, "Changes have been made, save before starting a new configuration?"))
        window.workspace().New_configuration();
}

void Open(MainWindow& window) {
    if (!Offer_to_save(window, "Changes have been made, save before opening another file?"))
        return;
    const QString path = Ask_file_to_read(window, "Open", Configuration_files(window.workspace()));
    if (!path.isEmpty())
        window.workspace().Open(path);
}

}  // namespace

void Add_file_commands(MainWindow& window, QMenu& menu) {
    const bool may_save = window.workspace().full_access();

    window.Add_command(menu, {"mnunew", "&New", Icon::new_file, QKeySequence::New, "New"},
                       [&] { New(window); });
    window.Add_command(menu, {"mnuopen", "&Open", Icon::open, QKeySequence::Open, "Open"},
                       [&] { Open(window); });
    window
        .Add_command(menu, {"mnusave", "&Save", Icon::save, QKeySequence::Save},
                     [&] { Save(window); })
        .setEnabled(may_save);
    window
        .Add_command(menu, {"mnusaveas", "Save &as", {}, QKeySequence("Ctrl+Shift+S")},
                     [&] { Save_as(window); })
        .setEnabled(may_save);
}

void Add_closing_commands(MainWindow& window, QMenu& menu) {
    menu.addSeparator();
    window.Add_command(menu, {"mnuclose", "&Close / select new instrument"},
                       [&] { window.Close_instrument(); });
    window.Add_command(menu, {"mnuexit", "E&xit", {}, QKeySequence("Ctrl+Q")},
                       [&] { window.close(); });
}

bool Offer_to_save(MainWindow& window, const char* question) {
    Workspace& workspace = window.workspace();
    workspace.Commit_pending_edit();
    if (!workspace.changes_made() || !workspace.full_access())
        return true;

    const auto answer = Show_message(
        &window, QMessageBox::Question, product_name, workspace.Translate_text(question),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    return answer == QMessageBox::No || (answer == QMessageBox::Yes && Save(window));
}

}  // namespace quillon
