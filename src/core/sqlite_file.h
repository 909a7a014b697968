#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

namespace quillon {

/// An open SQLite file. Every failure is an Error that names it.
class SqliteFile {
public:
    enum class Mode { read, write };

    explicit SqliteFile(const QString& path, Mode mode = Mode::read);
    ~SqliteFile();
    Q_DISABLE_COPY_MOVE(SqliteFile)

    /// Runs one statement. The query must not outlive the file.
    QSqlQuery Run(const QString& statement, const QVariantList& values = {}) const;

    /// Steps to the next row. Unlike QSqlQuery::next it tells a damaged file from the last row.
    bool Next(QSqlQuery& query) const;

private:
    QString path_;
    QString connection_;
};

}  // namespace quillon
