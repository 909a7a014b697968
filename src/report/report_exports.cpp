#include "report/report_exports.h"

#include <QFileInfo>

#include "core/files.h"
#include "report/code_page.h"
#include "report/report_layout.h"

namespace quillon {
namespace {

/// A character in the export's code page; one that the code page lacks cannot be written.
char Windows_1252(QChar character) {
    return To_code_page(character).value_or('?');
}

// Widths of the two columns on a sheet of A4 with margins of 2 cm, in twips.
constexpr int name_column_end = 4819;
constexpr int value_column_end = 9638;

class RtfWriter {
public:
    explicit RtfWriter(const QString& font_name) {
        bytes_ = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 ";
        Add_text(font_name);
        bytes_ += ";}}\n";
        Begin_row();
    }

    void Take(const ReportWord& word) {
        switch (word.kind) {
            case ReportWord::Kind::style:
                style_ = word.style;
                if (bytes_.size() == group_text_start_)
                    bytes_.truncate(group_start_);  // Nothing was written in the old style.
                else
                    bytes_ += '}';
                Open_group();
                break;
            case ReportWord::Kind::new_line:
                if (cell_ == 0)
                    End_cell();
                End_cell();
                End_row();
                Begin_row();
                break;
            case ReportWord::Kind::value_column:
                End_cell();
                if (cell_ == 2) {
                    End_row();
                    Begin_row();
                }
                break;
            case ReportWord::Kind::text:
                Add_text(word.text + ' ');
                break;
        }
    }

    // The row that the last line break began stays, empty, as every row does: a row to each line
    // of the text export.
    QByteArray Document() && {
        while (cell_ < 2)
            End_cell();
        End_row();
        bytes_ += "}\n";
        return std::move(bytes_);
    }

private:
    void Begin_row() {
        bytes_ += QString("\\trowd\\trgaph108\\cellx%1\\cellx%2\n")
                      .arg(name_column_end)
                      .arg(value_column_end)
                      .toLatin1();
        cell_ = 0;
        Begin_cell();
    }
    void Begin_cell() {
        bytes_ += "\\pard\\intbl";
        Open_group();
    }
    void Open_group() {
        group_start_ = bytes_.size();
        switch (style_) {
            case ReportStyle::body:
                bytes_ += "{\\f0\\fs20 ";
                break;
            case ReportStyle::line:
                bytes_ += "{\\f0\\fs24\\b\\ul ";
                break;
            case ReportStyle::heading:
                bytes_ += "{\\f0\\fs28\\b\\ul ";
                break;
        }
        group_text_start_ = bytes_.size();
    }
    void End_cell() {
        bytes_ += "}\\cell\n";
        if (++cell_ < 2)
            Begin_cell();
    }
    void End_row() { bytes_ += "\\row\n"; }

    // Every byte of the code page as itself, through an escape where RTF needs one; a character
    // beyond the code page as Unicode.
    void Add_text(const QString& text) {
        constexpr char16_t first_plain = 0x20;
        constexpr char16_t last_plain = 0x7E;
        for (const QChar character : text) {
            const char16_t code = character.unicode();
            const std::optional<char> byte = To_code_page(character);
            if (code == '\\' || code == '{' || code == '}')
                bytes_ += '\\' + QByteArray(1, static_cast<char>(code));
            else if (code >= first_plain && code <= last_plain)
                bytes_ += static_cast<char>(code);
            else if (byte)
                bytes_ += "\\'" + QByteArray(1, *byte).toHex();
            else
                bytes_ += "\\u" + QByteArray::number(static_cast<qint16>(code)) + '?';
        }
    }

    QByteArray bytes_;
    ReportStyle style_ = ReportStyle::body;
    int cell_ = 0;
    qsizetype group_start_ = 0;
    qsizetype group_text_start_ = 0;
};

}  // namespace

// Only a real extension gives way: "newconf", the name after an upload, keeps every letter.
QString Change_extension(const QString& name, const QString& extension) {
    if (name.isEmpty())
        return name;
    const QString file_name = QFileInfo(name).fileName();
    const qsizetype point = file_name.lastIndexOf('.');
    const qsizetype kept = point > 0 ? name.size() - file_name.size() + point : name.size();
    return name.left(kept) + '.' + extension;
}

QByteArray Report_as_text_file(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size() + text.size() / 8);
    for (qsizetype position = 0; position < text.size(); ++position) {
        if (text[position] == '#' && position + 1 < text.size() && text[position + 1] == '#') {
            bytes += '#';
            ++position;
        } else if (Token_length_at(text, position)) {
            const QChar token = text[++position];
            if (token == 'n')
                bytes += "\r\n";
            else if (token == 't')
                bytes += "\t\t\t\t";
        } else {
            bytes += Windows_1252(text[position]);
        }
    }
    return bytes;
}

QByteArray Report_as_word_document(const QString& text, const QString& font_name) {
    RtfWriter writer(font_name);
    for (const ReportWord& word : Report_words(text))
        writer.Take(word);
    return std::move(writer).Document();
}

void Export_report_text_file(const QString& text, const QString& path) {
    Write_file(path, Report_as_text_file(text));
}

void Export_report_to_word(const QString& text, const QString& font_name, const QString& path) {
    Write_file(path, Report_as_word_document(text, font_name));
}

}  // namespace quillon
