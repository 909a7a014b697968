#pragma once

#include <QByteArray>
#include <QString>

namespace quillon {

/// Reads a whole file, or throws an Error that names it.
QByteArray Read_file(const QString& path);

/// Replaces a file atomically, or throws an Error that names it and leaves the old one whole.
/// A file the user chose is written where its name leads, through a link if it is one.
void Write_file(const QString& path, const QByteArray& bytes);

/// Write_file for a file the program writes of its own accord, under a name the user never chose.
/// A link planted under that name would have the write land in whatever file it leads to, so a
/// symbolic link or a file with other hard links is refused with an Error that names it, and
/// what it leads to stays as it was.
void Write_own_file(const QString& path, const QByteArray& bytes);

/// The refusal of Write_own_file, for own files that something else writes.
void Refuse_link(const QString& path);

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
