#include "core/translator.h"

#include <QFile>
#include <QSqlRecord>

#include "core/error.h"
#include "core/sqlite_file.h"

namespace quillon {

Translator::Translator(const Folders& folders) : folders_(folders) {
    const QString path = folders.Data_file(translations_file);
    const SqliteFile file(path);
    auto query = file.Run("SELECT * FROM translations");

    const QSqlRecord columns = query.record();
    for (int column = 0; column < columns.count(); ++column)
        languages_ << columns.fieldName(column);
    if (languages_.value(0).toLower() != "english")
        throw File_error(path, "The first column of the translations is not \"english\".");

    while (file.Next(query)) {
        QStringList row;
        for (int column = 0; column < columns.count(); ++column)
            row << query.value(column).toString();
        rows_.insert(row.first(), row);
    }
}

Translator::~Translator() {
    try {
        Write_new_rows();
    } catch (const Error&) {
        // Nothing is lost: the same texts are learnt again next time.
    }
}

void Translator::Choose_language(int language_index) {
    language_index_ =
        language_index >= 0 && language_index < languages_.size() ? language_index : 0;
}

QString Translator::Translate_text(const QString& english) {
    if (english.isEmpty())
        return english;

    const auto row = rows_.constFind(english);
    if (row == rows_.cend()) {
        Add_translation_row(english);
        return english;
    }
    const QString& translation = row->at(language_index_);
    return translation.isEmpty() ? english : translation;
}

void Translator::Add_translation_row(const QString& english) {
    QStringList row{english};
    for (const QString& language : languages_.sliced(1))
        row << language.left(2) + '.' + english;
    rows_.insert(english, row);
    new_texts_ << english;
}

void Translator::Write_new_rows() const {
    if (new_texts_.isEmpty())
        return;

    const QString users_copy = folders_.Work_file(translations_file);
    // The database engine writes the file in place. It refuses a linked journal by itself.
    Refuse_link(users_copy);
    if (!QFile::exists(users_copy))
        Write_file(users_copy, Read_file(folders_.Data_file(translations_file)));

    const SqliteFile file(users_copy, SqliteFile::Mode::write);
    const QString insert = QString("INSERT OR IGNORE INTO translations VALUES (?%1)")
                               .arg(QString(", ?").repeated(languages_.size() - 1));
    file.Run("BEGIN");
    for (const QString& english : new_texts_) {
        const QStringList row = rows_.value(english);
        file.Run(insert, QVariantList(row.begin(), row.end()));
    }
    file.Run("COMMIT");
}

}  // namespace quillon
