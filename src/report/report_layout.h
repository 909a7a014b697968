#pragma once

#include <QString>
#include <vector>

namespace quillon {

enum class ReportStyle { body, line, heading };

/// A word of the report text, or one of its mark-up tokens.
struct ReportWord {
    enum class Kind { text, style, new_line, value_column };

    Kind kind = Kind::text;
    QString text;  ///< Of a text word, with "##" read as "#".
    ReportStyle style = ReportStyle::body;

    bool operator==(const ReportWord&) const = default;
};

/// Cuts the mark-up into words. A token is a whole word: "#s", "#l", "#h", "#n" or "#t".
/// Any other "#" is text, and "##" stands for one "#".
std::vector<ReportWord> Report_words(const QString& text);

/// The length of the token that starts at `position`, or 0 if no token starts there.
int Token_length_at(const QString& text, qsizetype position);

/// The font that a text is laid out in: its style's own, or, where a printed page broke within an
/// underlined line or a heading, that style's size without its underline or heading weight.
enum class ReportFace { body, line, heading, plain_line, plain_heading };

/// How big a text is in a face, in twips.
class ReportMetrics {
public:
    virtual ~ReportMetrics() = default;
    virtual int Width(const QString& text, ReportFace face) const = 0;
    virtual int Line_height(ReportFace face) const = 0;
};

/// A sheet of paper, in twips.
struct PageGeometry {
    int width = 0;  ///< The whole sheet.
    int height = 0;
    int printable_width = 0;  ///< The part of it that a printer prints on.
    int printable_height = 0;
    int margin_horizontal = 0;  ///< Top and bottom.
    int margin_vertical = 0;    ///< Left and right.
};

/// A text at its place: `y` is the top of its line.
struct PlacedText {
    int x = 0;
    int y = 0;
    ReportFace face = ReportFace::body;
    QString text;

    bool operator==(const PlacedText&) const = default;
};

struct ReportPage {
    std::vector<PlacedText> texts;
    PlacedText label;  ///< "page  1", centred at the foot.
};

/// Where a report is laid out: that decides its extent, where its pages end and how they begin.
enum class ReportMedium {
    /// The printer's printable area, from its top left corner. A page ends where one more line of
    /// the font in effect would pass the bottom margin, and its text goes on in that font's size,
    /// in the body's underline and weight. Every label is centred on the printable area, halfway
    /// down the bottom margin.
    paper,
    /// The whole sheet, pages ending and going on as on paper. Every label is centred on the
    /// sheet, half the bottom margin above its foot.
    screen,
    /// The whole sheet, a page ending after as many ended lines as it has room for body lines. A
    /// wrapped line does not count, nor is a taller face's line, so such a page may run below its
    /// bottom margin. Each page starts in the body face at the left margin.
    screen_by_line_count,
};

/// Lays the report out word by word: names from the left margin, values from the middle of the
/// sheet, wrapping at the right margin. A word wider than a line goes on in pieces, a name that
/// reaches the value column gets a line of its own, and no line runs into the page label. There
/// is always a first page.
std::vector<ReportPage> Lay_out_report(const QString& text, const PageGeometry& page,
                                       const ReportMetrics& metrics, ReportMedium medium);

}  // namespace quillon
