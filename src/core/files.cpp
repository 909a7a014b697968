#include "core/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <filesystem>

#include "core/error.h"

namespace quillon {
namespace {

// Far above any file of ours, and small enough that picking a disk image by mistake is harmless.
constexpr qint64 largest_file = 16 << 20;

}  // namespace

QByteArray Read_file(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw File_error(path, "The file cannot be opened: " + file.errorString());
    if (file.size() > largest_file)
        throw File_error(path, "The file is too large to be one of this program's.");

    QByteArray bytes = file.read(file.size());
    if (file.error() != QFile::NoError)
        throw File_error(path, "The file cannot be read: " + file.errorString());
    return bytes;
}

void Write_file(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // A write that stops part-way, at a size limit or a full disk, gives its reason only when the
    // rest is tried; a buffer would hide it.
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (qsizetype done = 0; written && done < bytes.size();) {
        const qint64 count = file.write(bytes.constData() + done, bytes.size() - done);
        written = count > 0;
        done += count;
    }
    if (!written || !file.commit())
        throw File_error(path, "The file cannot be written: " + file.errorString());
}

void Refuse_link(const QString& path) {
    const QFileInfo file(path);
    std::error_code missing;  // A file that is not there shares its name with no other.
    const auto names = std::filesystem::hard_link_count(file.filesystemFilePath(), missing);
    const bool symbolic = file.isSymLink();
    if (symbolic || (!missing && names > 1))
        throw File_error(path, QString("This is a %1 link, and the program never writes a file of "
                                       "its own through a link. Remove the link and try again.")
                                   .arg(symbolic ? "symbolic" : "hard"));
}

void Write_own_file(const QString& path, const QByteArray& bytes) {
    Refuse_link(path);
    Write_file(path, bytes);
}

Folders Folders::Of_this_program() {
    const QString work_dir =
        QFile::exists(translations_file)
            ? QDir::currentPath()
            : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(work_dir);
    return {work_dir, QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                      "/../share/quillon-configurator")};
}

QString Folders::Work_file(const QString& name) const {
    return QDir(work_dir).filePath(name);
}

QString Folders::Data_file(const QString& name) const {
    const QString users_copy = Work_file(name);
    return QFile::exists(users_copy) ? users_copy : QDir(shipped_dir).filePath(name);
}

}  // namespace quillon
