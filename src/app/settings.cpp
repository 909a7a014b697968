#include "app/settings.h"

#include <QFile>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QRegularExpression>

#include "core/error.h"
#include "core/params.h"

namespace quillon {
namespace {

constexpr auto settings_file = "setup.cfg";
constexpr auto hash_scheme = "pbkdf2-sha256$";
constexpr int hash_rounds = 200'000;
// A file may come from a faster machine or a later build, but a count far above ours would only
// hold up the start for as long as it says.
constexpr Limits credible_rounds{1, 4 * hash_rounds};
constexpr Limits comm_ports{1, 256};

// PBKDF2 with HMAC-SHA256, for a key as long as one hash. Written here, because the library that
// has it would make every launch load the network stack.
QByteArray Derive_key(const QByteArray& password, const QByteArray& salt, int rounds) {
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    mac.addData(salt);
    mac.addData("\0\0\0\1", 4);  // the number of the block
    QByteArray block = mac.result();
    QByteArray key = block;
    for (int round = 1; round < rounds; ++round) {
        mac.reset();
        mac.addData(block);
        block = mac.result();
        for (qsizetype i = 0; i < key.size(); ++i)
            key[i] = static_cast<char>(key[i] ^ block[i]);
    }
    return key;
}

// scheme$rounds$salt$key
QString Hash(const QString& password, int rounds, const QByteArray& salt) {
    const QByteArray key = Derive_key(password.toUtf8(), salt, rounds);
    return hash_scheme + QString::number(rounds) + '$' + salt.toHex() + '$' + key.toHex();
}

// Takes as long wherever the keys differ, so that the time of a refusal tells nothing of the key.
bool Same_key(const QByteArray& one, const QByteArray& other) {
    if (one.size() != other.size())
        return false;
    char difference = 0;
    for (qsizetype i = 0; i < one.size(); ++i)
        difference = static_cast<char>(difference | (one[i] ^ other[i]));
    return difference == 0;
}

}  // namespace

bool Settings::Password_is(const QString& password) const {
    const QStringList fields = password_hash.split('$');
    bool is_number = false;
    const int rounds = fields.value(1).toInt(&is_number);
    if (fields.size() != 4 || !is_number || !credible_rounds.Admit(rounds))
        return false;
    const auto bytes = [&](int field) { return QByteArray::fromHex(fields[field].toLatin1()); };
    return Same_key(Derive_key(password.toUtf8(), bytes(2), rounds), bytes(3));
}

void Settings::Set_password(const QString& password) {
    std::array<quint32, 4> salt{};
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    const QByteArray salt_bytes(reinterpret_cast<const char*>(salt.data()), sizeof salt);
    password_hash = password.isEmpty() ? QString() : Hash(password, hash_rounds, salt_bytes);
}

Settings Parse_settings(const QByteArray& line) {
    static const QRegularExpression pattern(R"re(^(?|"(.*)"|([^,\r\n]*))(?:,(.*))?)re");
    const auto match =
        pattern.match(line.isValidUtf8() ? QString::fromUtf8(line) : QString::fromLatin1(line));
    const QStringList fields = match.captured(2).split(',');

    Settings settings;
    if (const QString password = match.captured(1); password.startsWith(hash_scheme))
        settings.password_hash = password;
    else
        settings.Set_password(password);
    settings.password_enabled = fields.value(0).toInt() != 0;
    settings.language_index = fields.value(1).toInt();
    if (const int port = fields.value(2).toInt(); comm_ports.Admit(port))
        settings.comm_port = port;
    return settings;
}

Settings Load_settings(const Folders& folders) {
    const QString path = folders.Work_file(settings_file);
    if (!QFile::exists(path))
        return {};

    const QByteArray line = Read_file(path);
    Settings settings = Parse_settings(line);
    if (!line.contains(settings.password_hash.toUtf8())) {
        try {
            Save_settings(settings, folders);
        } catch (const Error&) {
            // No reason not to start. The settings are saved again at exit, and that reports it.
        }
    }
    return settings;
}

void Save_settings(const Settings& settings, const Folders& folders) {
    const QString line =
        QString("\"%1\",%2,%3,%4\r\n")
            .arg(settings.password_hash, QString::number(settings.password_enabled ? -1 : 0),
                 QString::number(settings.language_index), QString::number(settings.comm_port));
    Write_own_file(folders.Work_file(settings_file), line.toUtf8());
}

}  // namespace quillon
