#pragma once

#include <QList>
#include <QString>

#include "store/bytes.h"

namespace quillon {

/// A yes-or-no setting of the report, its contents or its font, as a file holds it: a 16-bit word.
/// The program's own choices are -1 and 0; any other word that a file holds is kept as it is, so
/// that a Save writes back what an Open read, and the report tests it bit by bit.
class ReportFlag {
public:
    constexpr ReportFlag() = default;
    constexpr ReportFlag(bool on) : word_(on ? -1 : 0) {}
    template <typename Word>
    ReportFlag(Word) = delete;  ///< A word comes only through From_word.

    static constexpr ReportFlag From_word(qint16 word) {
        ReportFlag flag;
        flag.word_ = word;
        return flag;
    }

    /// The same setting, turned as `on` says: a word that already says so stays.
    constexpr ReportFlag Turned(bool on) const { return Is_on() == on ? *this : ReportFlag(on); }

    constexpr qint16 word() const { return word_; }
    constexpr bool Is_on() const { return word_ != 0; }
    constexpr explicit operator bool() const { return Is_on(); }

    friend constexpr bool operator==(ReportFlag, ReportFlag) = default;

private:
    qint16 word_ = 0;
};

struct ReportFont {
    QString name = "Arial";
    int size = 10;
    ReportFlag bold = false;
    ReportFlag italic = false;
    ReportFlag underline = false;
    ReportFlag strikethru = false;
};

/// What a configuration file holds after the parameters. None of it reaches the instrument.
struct Trailer {
    QString config_comments;  ///< Lines end in CR LF.
    QString config_title;
    QList<ReportFlag> group_include;  ///< One for each report group.
    ReportFlag report_title_flag = true;
    ReportFlag report_comments_flag = true;
    ReportFlag report_summary_only = false;
    ReportFont report_font;
    int margin_horizontal = 720;  ///< Top and bottom, in twips.
    int margin_vertical = 720;    ///< Left and right, in twips.
    QString config_id;
};

inline constexpr int longest_title = 40;

Trailer Read_trailer(ByteReader& reader, qsizetype group_count);
void Write_trailer(ByteWriter& writer, const Trailer& trailer);

}  // namespace quillon
