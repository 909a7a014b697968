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

/// How big a text is in a style, in twips. Print and preview hand in the same metrics, so that,
/// breaking pages by height, they break them at the same lines.
class ReportMetrics {
public:
    virtual ~ReportMetrics() = default;
    virtual int Width(const QString& text, ReportStyle style) const = 0;
    virtual int Line_height(ReportStyle style) const = 0;
};

/// The whole sheet, in twips, origin at its top left corner.
struct PageGeometry {
    int width = 0;
    int height = 0;
    int margin_horizontal = 0;  ///< Top and bottom.
    int margin_vertical = 0;    ///< Left and right.
};

/// A text at its place: `y` is the top of its line.
struct PlacedText {
    int x = 0;
    int y = 0;
    ReportStyle style = ReportStyle::body;
    QString text;

    bool operator==(const PlacedText&) const = default;
};

struct ReportPage {
    std::vector<PlacedText> texts;
    PlacedText label;  ///< "page  1", centred at the foot.
};

/// Where a layout ends its pages.
enum class PageBreaks {
    /// Wherever the next line would pass the bottom margin, whatever that line holds.
    by_height,
    /// After as many ended lines as the page has room for body lines. A wrapped line does not
    /// count, nor is a taller style's line, so such a page may run below its bottom margin. Each
    /// page starts in the body style.
    by_line_count,
};

/// Lays the report out word by word: names from the left margin, values from the middle of the
/// page, wrapping at the right margin, pages ending as `breaks` says. Nothing runs past the left
/// or right margin or over another text, nor, breaking by height, past the bottom margin. There
/// is always a first page.
std::vector<ReportPage> Lay_out_report(const QString& text, const PageGeometry& page,
                                       const ReportMetrics& metrics,
                                       PageBreaks breaks = PageBreaks::by_height);

}  // namespace quillon
