#pragma once

#include <QString>
#include <stdexcept>

namespace quillon {

/// The one failure type. It is caught where a command starts, and its message shown there.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}

    QString message() const { return QString::fromUtf8(what()); }
};

/// A failure that names the file it is about.
Error File_error(const QString& path, const QString& problem);

}  // namespace quillon
