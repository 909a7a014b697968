#pragma once

#include <QByteArray>
#include <QString>

namespace quillon {

/// Reads a whole file, or throws an Error that names it.
QByteArray Read_file(const QString& path);

/// Replaces a file atomically, or throws an Error that names it and leaves the old one whole.
void Write_file(const QString& path, const QByteArray& bytes);

/// Where the program keeps the user's files, and where it finds its own.
struct Folders {
    QString work_dir;
    QString shipped_dir;

    /// The folders of the running program. The current directory is the work folder only if it
    /// was set up as one, so that "setup.cfg" and "temp" never overwrite unrelated files.
    static Folders Of_this_program();

    QString Work_file(const QString& name) const;

    /// The user's copy of a data file if there is one, otherwise the shipped one.
    QString Data_file(const QString& name) const;
};

inline constexpr auto translations_file = "langs2.db";

}  // namespace quillon
