#include <gmock/gmock.h>

#include "report/report_layout.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using Kind = ReportWord::Kind;

/// Every character is as wide as its style's number, and lines are twice that high.
struct FixedMetrics : ReportMetrics {
    static int Size(ReportStyle style) {
        return style == ReportStyle::body ? 100 : style == ReportStyle::line ? 120 : 150;
    }
    int Width(const QString& text, ReportStyle style) const override {
        return static_cast<int>(text.size()) * Size(style);
    }
    int Line_height(ReportStyle style) const override { return 2 * Size(style); }
};

// Lines of 200 twips from 500 down to 2500: ten to a page. Text runs from 1000 to 9000.
constexpr PageGeometry small_page{
    .width = 10000, .height = 3000, .margin_horizontal = 500, .margin_vertical = 1000};

std::vector<ReportPage> Lay_out(const QString& text, const PageGeometry& page = small_page) {
    return Lay_out_report(text, page, FixedMetrics());
}

}  // namespace

void PrintTo(const PlacedText& placed, std::ostream* stream) {
    *stream << '(' << placed.x << ", " << placed.y << ", " << static_cast<int>(placed.style)
            << ", \"" << placed.text.toStdString() << "\")";
}

namespace {

PlacedText Body(int x, int y, const QString& text) {
    return {x, y, ReportStyle::body, text};
}

QString Lines(int count) {
    QString text = " #s ";
    for (int line = 1; line <= count; ++line)
        text += QString("Line%1 #t %1 #n ").arg(line);
    return text;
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
    const auto pages = Lay_out(" #s Span #t 42. #n  #n Alarm one #t Off #n ");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_THAT(pages[0].texts, ElementsAre(Body(1000, 500, "Span"), Body(5000, 500, "42."),
                                            Body(1000, 900, "Alarm"), Body(1600, 900, "one"),
                                            Body(5000, 900, "Off")));
}

// Three of them fit beside a name.
const QString ten_letter_words = "aaaaaaaaaa bbbbbbbbbb cccccccccc dddddddddd";

TEST(ReportLayout, ALongValueWrapsBackToTheValueColumn) {
    const auto pages = Lay_out(" #s Tag #t " + ten_letter_words + " #n Next #t 1 #n ");
    EXPECT_THAT(pages[0].texts,
                ElementsAre(Body(1000, 500, "Tag"), Body(5000, 500, QString(10, 'a')),
                            Body(6100, 500, QString(10, 'b')), Body(7200, 500, QString(10, 'c')),
                            Body(5000, 700, QString(10, 'd')), Body(1000, 900, "Next"),
                            Body(5000, 900, "1")));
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

TEST(ReportLayout, AWordWiderThanALineIsCutWhereItMeetsTheMargin) {
    const auto pages = Lay_out(" #s Name #t " + QString(50, 'x') + " #n ");
    EXPECT_THAT(pages[0].texts,
                ElementsAre(Body(1000, 500, "Name"), Body(5000, 500, QString(40, 'x')),
                            Body(5000, 700, QString(10, 'x'))));

    QString faces;
    for (int face = 0; face < 45; ++face)
        faces += QString::fromUtf8("\U0001F600");
    const auto cut = Lay_out(" #s x" + faces);
    ASSERT_EQ(cut[0].texts.size(), 2u);
    for (const PlacedText& piece : cut[0].texts)
        EXPECT_FALSE(piece.text.back().isHighSurrogate());
}

TEST(ReportLayout, LinesAdvanceByTheTallestStyleOnThem) {
    const auto pages = Lay_out(" #s  #h Title  #n #n  #l Comments  #n #s a #l b #n #s c #n ");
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
}

TEST(ReportLayout, PagesBreakBeforeTheLineThatWouldPassTheBottomMarginAndAreLabelled) {
    for (const auto& [lines, pages_expected] :
         std::vector<std::pair<int, std::size_t>>{{0, 1}, {10, 1}, {11, 2}, {25, 3}}) {
        SCOPED_TRACE(lines);
        const auto pages = Lay_out(Lines(lines));
        ASSERT_EQ(pages.size(), pages_expected);
        for (std::size_t index = 0; index < pages.size(); ++index) {
            const QString label = QString("page  %1").arg(index + 1);
            EXPECT_EQ(pages[index].label, Body((10000 - 700) / 2, 3000 - 200 - 250, label));
        }
        if (lines > 10) {
            EXPECT_EQ(pages[0].texts.back(), Body(5000, 2300, "10"));
            EXPECT_EQ(pages[1].texts.front(), Body(1000, 500, "Line11"));
        }
    }
}

// Only the next line's height ends a page: a group's heading may stand at its foot.
TEST(ReportLayout, AHeadingAtTheFootOfAPageStaysThereAndTheLineUnderItBeginsTheNext) {
    const auto pages = Lay_out(Lines(7) + " #n  #l Group #n  #s Next #t 8 #n ");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].texts.back(), (PlacedText{1000, 2100, ReportStyle::line, "Group"}));
    EXPECT_THAT(pages[1].texts, ElementsAre(Body(1000, 500, "Next"), Body(5000, 500, "8")));
}

TEST(ReportLayout, AValueThatWrapsOntoANewPageGoesOnAtTheValueColumn) {
    const auto pages = Lay_out(Lines(9) + "Last #t " + ten_letter_words + " #n ");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].texts.back(), Body(7200, 2300, QString(10, 'c')));
    EXPECT_EQ(pages[1].texts.front(), Body(5000, 500, QString(10, 'd')));
}

TEST(ReportLayout, PagesByLineCountEndAfterAsManyEndedLinesAsBodyLinesFit) {
    const auto by_count = [](const QString& text) {
        return Lay_out_report(text, small_page, FixedMetrics(), PageBreaks::by_line_count);
    };
    for (const auto& [lines, pages_expected] :
         std::vector<std::pair<int, std::size_t>>{{0, 1}, {10, 1}, {11, 2}, {25, 3}}) {
        const auto pages = by_count(Lines(lines));
        ASSERT_EQ(pages.size(), pages_expected) << lines;
        EXPECT_EQ(pages.back().label.text, QString("page  %1").arg(pages_expected));
    }

    // Neither a wrapped line nor a taller one counts: the page runs below its bottom margin.
    const auto pages = by_count(" #s  #l Group #n  #s " + Lines(8).mid(4) + "Last #t " +
                                ten_letter_words + " #n More #t 1 #n ");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].texts.back(), Body(5000, 2540, QString(10, 'd')));
    EXPECT_EQ(pages[1].texts.front(), Body(1000, 500, "More"));

    // Each page starts in the body style, at the left margin.
    EXPECT_EQ(by_count(Lines(9) + " #l Group #n Rest #t 1 #n ")[1].texts.front(),
              Body(1000, 500, "Rest"));
}

TEST(ReportLayout, NothingPassesAMarginOrTheLabelOrOverlapsAnotherText) {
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
         {small_page, PageGeometry{11906, 16838, 720, 720}, PageGeometry{16838, 11906, 0, 0},
          PageGeometry{11906, 16838, 4000, 2976}}) {
        SCOPED_TRACE(page.width * 100000 + page.margin_horizontal);
        const FixedMetrics metrics;
        for (const ReportPage& laid_out : Lay_out(text, page)) {
            const int bottom = std::min(page.height - page.margin_horizontal, laid_out.label.y);
            for (std::size_t index = 0; index < laid_out.texts.size(); ++index) {
                const PlacedText& placed = laid_out.texts[index];
                const QRect box(placed.x, placed.y, metrics.Width(placed.text, placed.style),
                                metrics.Line_height(placed.style));
                EXPECT_GE(box.left(), page.margin_vertical) << placed.text.toStdString();
                EXPECT_LE(box.x() + box.width(), page.width - page.margin_vertical);
                EXPECT_GE(box.top(), page.margin_horizontal);
                EXPECT_LE(box.y() + box.height(), bottom) << placed.text.toStdString();
                for (std::size_t other = 0; other < index; ++other) {
                    const PlacedText& earlier = laid_out.texts[other];
                    const QRect earlier_box(earlier.x, earlier.y,
                                            metrics.Width(earlier.text, earlier.style),
                                            metrics.Line_height(earlier.style));
                    EXPECT_FALSE(box.intersects(earlier_box))
                        << placed.text.toStdString() << " over " << earlier.text.toStdString();
                }
            }
        }
    }
}

}  // namespace
}  // namespace quillon
