#include "app/file_dialogs.h"

#include <QFileDialog>

#include "app/main_window.h"

namespace quillon {
namespace {

void Set_up(QFileDialog& dialog, const Workspace& workspace, const char* title,
            const FileType& type) {
    dialog.setWindowTitle(workspace.Translate_text(title));
    const QString filter = QString("%1 (*.%2)").arg(type.description, type.extension);
    dialog.setNameFilters({workspace.Translate_text("All files") + " (*)", filter});
    dialog.selectNameFilter(filter);
    dialog.setDefaultSuffix(type.extension);
    if (!workspace.file_path().isEmpty())
        dialog.setDirectory(QFileInfo(workspace.file_path()).absolutePath());
}

QString Answer_of(QFileDialog& dialog) {
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

}  // namespace

QString Ask_file_to_read(MainWindow& window, const char* title, const FileType& type) {
    QFileDialog dialog(&window);
    dialog.setFileMode(QFileDialog::ExistingFile);
    Set_up(dialog, window.workspace(), title, type);
    return Answer_of(dialog);
}

QString Ask_file_to_write(MainWindow& window, const char* title, const FileType& type,
                          const QString& suggestion) {
    QFileDialog dialog(&window);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    Set_up(dialog, window.workspace(), title, type);
    dialog.selectFile(suggestion);
    return Answer_of(dialog);
}

QString File_dialog_name(const Workspace& workspace) {
    const QString& path = workspace.file_path();
    return path.isEmpty() ? QString("newconf") : QFileInfo(path).fileName();
}

}  // namespace quillon
