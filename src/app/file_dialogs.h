#pragma once

#include <QString>

namespace quillon {

class MainWindow;
class Workspace;

struct FileType {
    QString description;
    QString extension;  ///< Without its point.
};

/// Each gives the path chosen, or an empty text if the user cancels. `title` is English.
/// They start in the folder of the open file, unless `suggestion` names another.
QString Ask_file_to_read(MainWindow& window, const char* title, const FileType& type);
QString Ask_file_to_write(MainWindow& window, const char* title, const FileType& type,
                          const QString& suggestion);

/// The name of the file that Save writes, which the file dialogs last chose; "newconf" while the
/// configuration has no file of its own, as after New or an upload.
QString File_dialog_name(const Workspace& workspace);

}  // namespace quillon
