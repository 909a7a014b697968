#include <gmock/gmock.h>

#include "report/report_layout.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using Kind = ReportWord::Kind;
using Face = ReportFace;
using Medium = ReportMedium;

/// Every character is as wide as its face's number, and lines are twice that high.
struct FixedMetrics : ReportMetrics {
    static int Size(ReportFace face) {
        switch (face) {
            case Face::body:
                return 100;
            case Face::line:
            case Face::plain_line:
                return 120;
            case Face::heading:
            case Face::plain_heading:
                return 150;
        }
        return 0;
    }
    int Width(const QString& text, ReportFace face) const override {
        return static_cast<int>(text.size()) * Size(face);
    }
    int Line_height(ReportFace face) const override { return 2 * Size(face); }
};

// On paper, text runs from 1000 to 8000 across, and body lines of 200 twips from 500 down to
// 2500: ten to a page. On the screen it runs to 9000 across and 2900 down: twelve lines a page.
constexpr PageGeometry small_sheet{.width = 10000,
                                   .height = 3400,
                                   .printable_width = 9000,
                                   .printable_height = 3000,
                                   .margin_horizontal = 500,
                                   .margin_vertical = 1000};

std::vector<ReportPage> Lay_out(const QString& text, Medium medium = Medium::paper,
                                const PageGeometry& page = small_sheet) {
    return Lay_out_report(text, page, FixedMetrics(), medium);
}

}  // namespace

void PrintTo(const PlacedText& placed, std::ostream* stream) {
    *stream << '(' << placed.x << ", " << placed.y << ", " << static_cast<int>(placed.face)
            << ", \"" << placed.text.toStdString() << "\")";
}

namespace {

PlacedText Body(int x, int y, const QString& text) {
    return {x, y, Face::body, text};
}

QString Lines(int count) {
    QString text = " #s ";
    for (int line = 1; line <= count; ++line)
        text += QString("Line%1 #t %1 #n ").arg(line);
    return text;
}

// The labels of the small sheet in the body face: on paper centred on the printable area,
// halfway down its bottom margin; on the whole sheet, lower.
PlacedText Label_on_printable_area(int number) {
    return Body(4150, 2650, QString("page  %1").arg(number));
}
PlacedText Label_on_sheet(int number) {
    return Body(4650, 2950, QString("page  %1").arg(number));
}

TEST(ReportWords, TokensAreWholeWordsAndADoubledHashIsOneHash) {
    const auto text = [](const QString& word) { return ReportWord{Kind::text, word}; };
    EXPECT_THAT(Report_words(" #s  #h Boiler ##2  #n #n  #l a#n #x # ##n #tt #t "),
                ElementsAre(ReportWord{Kind::style, {}, ReportStyle::body},
                            ReportWord{Kind::style, {}, ReportStyle::heading}, text("Boiler"),
                            text("#2"), ReportWord{Kind::new_line}, ReportWord{Kind::new_line},
                            ReportWord{Kind::style, {}, ReportStyle::line}, text("a#n"), text("#x"),
                            text("#"), text("#n"), text("#tt"), ReportWord{Kind::value_column}));
    // Only blanks part words; a carriage return also begins one.
    EXPECT_THAT(Report_words("  a\tb\r\nc \u00a0 "),
                ElementsAre(text("a\tb"), text("\r\nc"), text("\u00a0")));
    EXPECT_THAT(Report_words("   "), testing::IsEmpty());
}

TEST(ReportLayout, NamesStartAtTheLeftMarginAndValuesAtTheMiddleOfTheSheet) {
    for (const Medium medium : {Medium::paper, Medium::screen, Medium::screen_by_line_count}) {
        const auto pages = Lay_out(" #s Span #t 42. #n  #n Alarm one #t Off #n ", medium);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_THAT(pages[0].texts, ElementsAre(Body(1000, 500, "Span"), Body(5000, 500, "42."),
                                                Body(1000, 900, "Alarm"), Body(1600, 900, "one"),
                                                Body(5000, 900, "Off")));
    }
}

// Three of them fit beside a name on paper, four on the screen.
const QString ten_letter_words = "aaaaaaaaaa bbbbbbbbbb cccccccccc dddddddddd";

TEST(ReportLayout, PaperHasThePrintableAreaAndTheScreenTheWholeSheet) {
    const struct {
        Medium medium;
        PlacedText wrapped;
        int lines_on_a_page;
    } cases[] = {
        {Medium::paper, Body(5000, 700, QString(10, 'c')), 10},
        {Medium::screen, Body(5000, 700, QString(10, 'd')), 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.medium));
        const auto wrapping =
            Lay_out(" #s Tag #t " + ten_letter_words + " #n Next #t 1 #n ", c.medium);
        EXPECT_THAT(wrapping[0].texts, testing::Contains(c.wrapped));
        EXPECT_EQ(wrapping[0].texts.back(), Body(5000, 900, "1"));

        const auto pages = Lay_out(Lines(c.lines_on_a_page + 1), c.medium);
        ASSERT_EQ(pages.size(), 2u);
        EXPECT_EQ(pages[0].texts.back().text, QString::number(c.lines_on_a_page));
        EXPECT_EQ(pages[1].texts.front(),
                  Body(1000, 500, QString("Line%1").arg(c.lines_on_a_page + 1)));
    }
}

TEST(ReportLayout, APageEndsAtAnEndedLineWhenOneMoreLineOfTheFontInEffectWouldPassTheBottom) {
    const struct {
        const char* what;
        QString text;
        PlacedText last_on_the_first;
        PlacedText first_on_the_second;
    } cases[] = {
        {"a taller line under a body line stands at the foot, past the margin",
         Lines(9) + " #l Group #n  #s Next #t 10 #n ",
         {1000, 2300, Face::line, "Group"},
         Body(1000, 500, "Next")},
        {"the end of a heading's line tests with the heading's height",
         Lines(6) + " #h Title #n #n  #s Next #t 7 #n ",
         {1000, 1700, Face::heading, "Title"},
         Body(1000, 500, "Next")},
        {"a body line that would just fit stays", Lines(10) + " #s Next #t 11 #n ",
         Body(5000, 2300, "10"), Body(1000, 500, "Next")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto pages = Lay_out(c.text);
        ASSERT_EQ(pages.size(), 2u);
        EXPECT_EQ(pages[0].texts.back(), c.last_on_the_first);
        EXPECT_EQ(pages[1].texts.front(), c.first_on_the_second);
    }
}

// However a page began, and whatever face the text before its break was in.
TEST(ReportLayout, EveryLabelIsInTheBodyFaceWhereItsMediumPutsTheFirstPagesLabel) {
    const struct {
        const char* what;
        Medium medium;
        QString text;
    } cases[] = {
        {"paper, after an ended line", Medium::paper, Lines(11)},
        {"paper, after an ended underlined line", Medium::paper, Lines(9) + " #l Group #n Rest #n"},
        {"paper, after a wrapped line", Medium::paper, Lines(9) + "Last #t " + ten_letter_words},
        {"paper, after a wrapped underlined line", Medium::paper,
         Lines(9) + " #l Last #t " + ten_letter_words},
        {"paper, after a name that reaches the value column", Medium::paper,
         Lines(9) + "Channel 12 engineering range high alarms #t 1 #n "},
        {"screen, after an ended line", Medium::screen, Lines(13)},
        {"screen, after a wrapped line", Medium::screen,
         Lines(11) + "Last #t " + ten_letter_words + " x"},
        {"screen, after an ended underlined line", Medium::screen,
         Lines(11) + " #l Group #n Rest #n"},
        {"screen, by line count", Medium::screen_by_line_count, Lines(11) + " #l Group #n Rest #n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto pages = Lay_out(c.text, c.medium);
        ASSERT_EQ(pages.size(), 2u);
        const auto label = c.medium == Medium::paper ? Label_on_printable_area : Label_on_sheet;
        EXPECT_EQ(pages[0].label, label(1));
        EXPECT_EQ(pages[1].label, label(2));
    }
    EXPECT_EQ(Lay_out("")[0].label, Label_on_printable_area(1));
    EXPECT_THAT(Lay_out("")[0].texts, testing::IsEmpty());
}

TEST(ReportLayout, TextThatGoesOnAfterAPageBreakTakesTheFaceThatItsMediumSays) {
    const struct {
        const char* what;
        Medium medium;
        QString text;
        PlacedText first_on_the_second;
    } cases[] = {
        {"a line's size, unmarked",
         Medium::paper,
         Lines(9) + " #l Group #n Rest #n",
         {1000, 500, Face::plain_line, "Rest"}},
        {"a heading's size, unmarked",
         Medium::paper,
         Lines(6) + " #h Title #n #n Rest #n",
         {1000, 500, Face::plain_heading, "Rest"}},
        {"a wrapped value, unmarked",
         Medium::paper,
         Lines(9) + " #l Last #t " + ten_letter_words,
         {5000, 500, Face::plain_line, QString(10, 'c')}},
        {"the body", Medium::paper, Lines(11), Body(1000, 500, "Line11")},
        {"the screen as paper",
         Medium::screen,
         Lines(11) + " #l Group #n Rest #n",
         {1000, 500, Face::plain_line, "Rest"}},
        {"by line count, the body", Medium::screen_by_line_count,
         Lines(11) + " #l Group #n Rest #n", Body(1000, 500, "Rest")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto pages = Lay_out(c.text, c.medium);
        ASSERT_EQ(pages.size(), 2u);
        EXPECT_EQ(pages[1].texts.front(), c.first_on_the_second);
    }
}

// A group's heading that ends the first page must not underline the rows of the pages after it,
// which carry no style of their own.
TEST(ReportLayout, PagesAfterAFirstThatEndsWithAHeadingGoOnInTheBody) {
    QString rows;
    for (int row = 1; row <= 29; ++row)
        rows += QString("Segment %1 #t %1 #n ").arg(row);
    for (const Medium medium : {Medium::paper, Medium::screen}) {
        SCOPED_TRACE(static_cast<int>(medium));
        const int lines = medium == Medium::paper ? 9 : 11;
        const auto pages = Lay_out(Lines(lines) + " #l Profile segments #n  #s " + rows, medium);
        ASSERT_EQ(pages.size(), 4u);
        EXPECT_EQ(pages[0].texts.back(),
                  (PlacedText{1960, 500 + lines * 200, Face::line, "segments"}));
        for (std::size_t page = 1; page < pages.size(); ++page) {
            EXPECT_EQ(pages[page].label.face, Face::body);
            for (const PlacedText& placed : pages[page].texts)
                EXPECT_EQ(placed.face, Face::body) << page << placed.text.toStdString();
        }
    }
}

TEST(ReportLayout, AValueThatWrapsOntoANewPageGoesOnAtTheValueColumn) {
    const auto pages = Lay_out(Lines(9) + "Last #t " + ten_letter_words + " #n ");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].texts.back(), Body(6100, 2300, QString(10, 'b')));
    EXPECT_THAT(pages[1].texts,
                ElementsAre(Body(5000, 500, QString(10, 'c')), Body(6100, 500, QString(10, 'd'))));
}

// Never needed by the report's own text, which changes style only where a line begins.
TEST(ReportLayout, ALineAdvancesByTheFontInEffectAtItsEnd) {
    const auto pages = Lay_out(
        " #s  #h Title  #n #n  #l Comments  #n #s a #l b #n #s c #n "
        "d #l e #s #n f #n ");
    const auto y_of = [&](const QString& word) {
        for (const PlacedText& placed : pages[0].texts)
            if (placed.text == word)
                return placed.y;
        return -1;
    };
    EXPECT_EQ(y_of("Title"), 500);
    EXPECT_EQ(y_of("Comments"), 500 + 300 + 300);
    EXPECT_EQ(y_of("a"), 1100 + 240);
    EXPECT_EQ(y_of("b"), 1340);
    EXPECT_EQ(y_of("c"), 1340 + 240);
    EXPECT_EQ(y_of("e"), 1780);
    EXPECT_EQ(y_of("f"), 1780 + 200);
}

TEST(ReportLayout, ALongNameGetsALineOfItsOwnRatherThanBeingOverprinted) {
    const auto pages = Lay_out(" #s Channel 12 engineering range high alarms #t 100.0 #n ");
    EXPECT_THAT(pages[0].texts, ElementsAre(Body(1000, 500, "Channel"), Body(1800, 500, "12"),
                                            Body(2100, 500, "engineering"),
                                            Body(3300, 500, "range"), Body(3900, 500, "high"),
                                            Body(4400, 500, "alarms"), Body(5000, 700, "100.0")));
    // One blank short of the column is near enough.
    EXPECT_EQ(Lay_out(" #s Channel 12 engineering range high alarm #t 1 #n ")[0].texts.back(),
              Body(5000, 500, "1"));
}

// A word that does not fit begins a line, even an empty one, and is then cut at the margin.
TEST(ReportLayout, AWordWiderThanALineIsCutWhereItMeetsTheMargin) {
    const auto pages = Lay_out(" #s Name #t " + QString(50, 'x') + " #n ");
    EXPECT_THAT(pages[0].texts,
                ElementsAre(Body(1000, 500, "Name"), Body(5000, 700, QString(30, 'x')),
                            Body(5000, 900, QString(20, 'x'))));

    QString faces;
    for (int face = 0; face < 45; ++face)
        faces += QString::fromUtf8("\U0001F600");
    const auto cut = Lay_out(" #s x" + faces);
    ASSERT_EQ(cut[0].texts.size(), 2u);
    EXPECT_EQ(cut[0].texts.front().y, 700);
    for (const PlacedText& piece : cut[0].texts)
        EXPECT_FALSE(piece.text.back().isHighSurrogate());
}

TEST(ReportLayout, PagesByLineCountEndAfterAsManyEndedLinesAsBodyLinesFit) {
    const auto by_count = [](const QString& text, const PageGeometry& page = small_sheet) {
        return Lay_out(text, Medium::screen_by_line_count, page);
    };
    for (const auto& [lines, pages_expected] :
         std::vector<std::pair<int, std::size_t>>{{0, 1}, {12, 1}, {13, 2}, {25, 3}}) {
        const auto pages = by_count(Lines(lines));
        ASSERT_EQ(pages.size(), pages_expected) << lines;
        EXPECT_EQ(pages.back().label, Label_on_sheet(static_cast<int>(pages_expected)));
    }

    // Seven lines of 200 from 1000, and room below the bottom margin at 2400 before the label.
    PageGeometry deep_margins = small_sheet;
    deep_margins.margin_horizontal = 1000;
    // Neither a wrapped line nor a taller one counts: the page runs below its bottom margin.
    const auto pages = by_count(" #s  #l Group #n  #s Last #t " + ten_letter_words + " #n " +
                                    Lines(5).mid(4) + "More #t 1 #n ",
                                deep_margins);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].texts.back(), Body(5000, 2440, "5"));
    EXPECT_EQ(pages[1].texts.front(), Body(1000, 1000, "More"));
}

// The label stands higher than the bottom margin where the margin is narrower than a line.
TEST(ReportLayout, NoLineRunsIntoThePageLabel) {
    PageGeometry narrow = small_sheet;
    narrow.margin_horizontal = 100;
    for (const auto& [medium, lines_on_the_first] : std::vector<std::pair<Medium, int>>{
             {Medium::paper, 13}, {Medium::screen, 15}, {Medium::screen_by_line_count, 15}}) {
        SCOPED_TRACE(static_cast<int>(medium));
        const auto pages = Lay_out(Lines(20), medium, narrow);
        ASSERT_EQ(pages.size(), 2u);
        const PlacedText& lowest = pages[0].texts.back();
        EXPECT_EQ(lowest.text, QString::number(lines_on_the_first));
        EXPECT_LE(lowest.y + 200, pages[0].label.y);
        EXPECT_GT(lowest.y + 400, pages[0].label.y);
    }
    // With the usual margin nothing changes.
    EXPECT_EQ(Lay_out(Lines(20))[0].texts.back().text, "10");
}

TEST(ReportLayout, NothingPassesTheLeftOrRightMarginOrTheLabelOrOverlapsAnotherText) {
    QString text = " #s  #h Works ##2 boiler house  #n #n  #l Comments  #n #s ";
    for (int line = 0; line < 150; ++line) {
        text += line % 17 == 0
                    ? " #n  #l Group heading number " + QString::number(line) + " #n  #s "
                    : QString("Name %1 %2 #t %3 #n ")
                          .arg(QString(line % 7 * 5, 'n'))
                          .arg(line)
                          .arg(QString(line % 11 * 9, 'v'));
    }
    for (const PageGeometry& page :
         {small_sheet, PageGeometry{11906, 16838, 11566, 16498, 720, 720},
          PageGeometry{16838, 11906, 16838, 11906, 0, 0},
          PageGeometry{11906, 16838, 11226, 16158, 4000, 2976}}) {
        for (const Medium medium : {Medium::paper, Medium::screen, Medium::screen_by_line_count}) {
            SCOPED_TRACE(page.width * 100000 + page.margin_horizontal * 10 +
                         static_cast<int>(medium));
            const int right = (medium == Medium::paper ? page.printable_width : page.width) -
                              page.margin_vertical;
            const FixedMetrics metrics;
            const auto box_of = [&](const PlacedText& placed) {
                return QRect(placed.x, placed.y, metrics.Width(placed.text, placed.face),
                             metrics.Line_height(placed.face));
            };
            for (const ReportPage& laid_out : Lay_out(text, medium, page)) {
                for (std::size_t index = 0; index < laid_out.texts.size(); ++index) {
                    const PlacedText& placed = laid_out.texts[index];
                    const QRect box = box_of(placed);
                    EXPECT_GE(box.left(), page.margin_vertical) << placed.text.toStdString();
                    EXPECT_LE(box.x() + box.width(), right);
                    EXPECT_GE(box.top(), page.margin_horizontal);
                    EXPECT_LE(box.y() + box.height(), laid_out.label.y)
                        << placed.text.toStdString();
                    for (std::size_t other = 0; other < index; ++other) {
                        const PlacedText& earlier = laid_out.texts[other];
                        EXPECT_FALSE(box.intersects(box_of(earlier)))
                            << placed.text.toStdString() << " over " << earlier.text.toStdString();
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace quillon
