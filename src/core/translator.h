#pragma once

#include <QHash>
#include <QStringList>

#include "core/files.h"

namespace quillon {

/// The table of translations, held in memory. It learns every text that it is asked for, so that
/// a translator finds them all in the user's copy of the table.
class Translator {
public:
    explicit Translator(const Folders& folders);
    ~Translator();
    Q_DISABLE_COPY_MOVE(Translator)

    /// The table's columns; "english" comes first.
    const QStringList& languages() const { return languages_; }
    const QString& language() const { return languages_[language_index_]; }
    int language_index() const { return language_index_; }

    /// An index that the table lacks chooses English.
    void Choose_language(int language_index);

    QString Translate_text(const QString& english);

private:
    void Add_translation_row(const QString& english);
    void Write_new_rows() const;

    Folders folders_;
    QStringList languages_;
    int language_index_ = 0;
    QHash<QString, QStringList> rows_;
    QStringList new_texts_;
};

}  // namespace quillon
