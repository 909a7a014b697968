#pragma once

#include <QString>

#include "core/files.h"

namespace quillon {

/// The program's own settings: the one line of "setup.cfg" in the work folder.
struct Settings {
    QString password_hash;  ///< Empty while there is no password.
    bool password_enabled = false;
    int language_index = 0;
    int comm_port = 2;

    bool Asks_for_password() const { return password_enabled && !password_hash.isEmpty(); }
    bool Password_is(const QString& password) const;
    void Set_password(const QString& password);
};

/// A field that is missing or senseless takes its default. A password in the clear is hashed.
Settings Parse_settings(const QByteArray& line);

/// The defaults if there is no file. One that holds a password in the clear is rewritten.
Settings Load_settings(const Folders& folders);
void Save_settings(const Settings& settings, const Folders& folders);

}  // namespace quillon
