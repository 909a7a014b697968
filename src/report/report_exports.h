#pragma once

#include <QByteArray>
#include <QString>

namespace quillon {

/// `name` with `extension` in place of its own, or after it when it has none ("newconf" gives
/// "newconf.txt"). A point that begins the name starts no extension; an empty name stays empty.
QString Change_extension(const QString& name, const QString& extension);

/// The report as plain Windows-1252 text: a line end is CR LF and the value column four tabs;
/// every blank of the mark-up stays.
QByteArray Report_as_text_file(const QString& text);

/// The report as a word-processor document: a table of two columns, a row to each line, the
/// names in the first column and the values in the second.
QByteArray Report_as_word_document(const QString& text, const QString& font_name);

/// Each replaces the file whole and atomically, or throws an Error that gives the cause.
void Export_report_text_file(const QString& text, const QString& path);
void Export_report_to_word(const QString& text, const QString& font_name, const QString& path);

}  // namespace quillon
