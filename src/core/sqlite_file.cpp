#include "core/sqlite_file.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QUuid>

#include "core/error.h"

namespace quillon {
namespace {

Error Database_error(const QString& path, const QSqlError& error) {
    return File_error(path, "The database cannot be used: " + error.text());
}

}  // namespace

SqliteFile::SqliteFile(const QString& path, Mode mode)
    : path_(path), connection_(QUuid::createUuid().toString()) {
    if (!QFile::exists(path))
        throw File_error(path, "The database does not exist.");

    // The first statement opens the connection, and reports a failure to.
    auto database = QSqlDatabase::addDatabase("QSQLITE", connection_);
    database.setDatabaseName(path);
    database.setConnectOptions(mode == Mode::read ? "QSQLITE_OPEN_READONLY"
                                                  : "QSQLITE_BUSY_TIMEOUT=200");
}

SqliteFile::~SqliteFile() {
    QSqlDatabase::removeDatabase(connection_);
}

QSqlQuery SqliteFile::Run(const QString& statement, const QVariantList& values) const {
    const auto database = QSqlDatabase::database(connection_);
    if (!database.isOpen())
        throw Database_error(path_, database.lastError());

    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        throw Database_error(path_, query.lastError());
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw Database_error(path_, query.lastError());
    return query;
}

bool SqliteFile::Next(QSqlQuery& query) const {
    if (query.next())
        return true;
    if (query.lastError().isValid())
        throw Database_error(path_, query.lastError());
    return false;
}

}  // namespace quillon
