#include <QCheckBox>
#include <QFontDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <set>

#include "core/files.h"
#include "report/report_exports.h"
#include "report/report_text.h"
#include "report/ui/preview_window.h"
#include "report/ui/report_fonts.h"
#include "report/ui/report_printing.h"
#include "store/small_store.h"
#include "support/window_bench.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

QString Report_of_lines(int count) {
    QString text = " #s  #h Boiler ##2  #n #n  #s ";
    for (int line = 1; line <= count; ++line)
        text += QString("Input %1 engineering range high #t %2.0 #n ").arg(line).arg(line * 10);
    return text;
}

/// Only what `contents` asks for: comments, and the groups named.
void Report_only(Trailer& trailer, const QStringList& groups, const QStringList& contents) {
    trailer.report_title_flag = false;
    trailer.report_summary_only = false;
    trailer.report_comments_flag = contents.contains("Comments");
    for (qsizetype group = 0; group < groups.size(); ++group)
        trailer.group_include[group] = contents.contains(groups[group]);
}

QString Short_words(int count) {
    QStringList words;
    for (int word = 1; word <= count; ++word)
        words += QString("w%1").arg(word % 100);
    return words.join(' ');
}

int Pages_in_pdf(const QString& path) {
    const QString pdf = QString::fromLatin1(Read_file(path));
    return static_cast<int>(pdf.count(QRegularExpression("/Type\\s*/Page[^s]")));  // not "/Pages"
}

PreviewWindow& Open_preview(WindowBench& bench, const QString& text) {
    auto* preview =
        new PreviewWindow(bench.workspace, PreviewWindow::Mode::print_preview, {}, &bench.window);
    preview->show();
    preview->Show_report(text);
    Settle();
    return *preview;
}

int Lines_on(const ReportPage& page) {
    std::set<int> tops;
    for (const PlacedText& placed : page.texts)
        tops.insert(placed.y);
    return static_cast<int>(tops.size());
}

// The printer lays the report out on its printable area, the preview on the whole sheet.
TEST(PrintPreview, BreaksPagesOnTheWholeSheetAndThePrinterOnItsPrintableArea) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "This would print on paper.";
    WindowBench bench("Q420");
    const auto pages = Open_preview(bench, Report_of_lines(200)).pages();
    const int lines_on_the_first = Lines_on(pages[0]) - 1;  // below the title
    const int lines_on_a_page = Lines_on(pages[1]);

    // Five pages, the last a line short of full, on the sheet run onto a sixth on paper.
    PreviewWindow& preview =
        Open_preview(bench, Report_of_lines(lines_on_the_first + 4 * lines_on_a_page - 1));
    ASSERT_EQ(preview.pages().size(), 5u);
    EXPECT_EQ(Lines_on(preview.pages().back()), lines_on_a_page - 1);

    bench.responder.Will_answer(QMessageBox::Ok);
    bench.responder.On_dialog("CMDialog1", [](QDialog& dialog) { dialog.accept(); });
    User(preview).Click("Command3D1");
    EXPECT_THAT(bench.responder.Take_messages(), ElementsAre("Send report to printer?"));
    EXPECT_EQ(Pages_in_pdf(bench.folders.Work_file("q420std.pdf")), 6);

    // The preview goes on counting its own pages.
    while (User(preview).Is_enabled("Command3D6"))
        User(preview).Click("Command3D6");
    EXPECT_EQ(preview.current_page(), 4);
}

/// The page picture that a click at a point of the window would reach.
QString Picture_at(const QWidget& window, QPoint point) {
    const QWidget* widget = window.childAt(point);
    return widget ? widget->objectName() : QString();
}

TEST(PrintPreview, CascadesAllThePagesAndBringsTheChosenOneToTheFront) {
    WindowBench bench("Q630");
    PreviewWindow& preview = Open_preview(bench, Report_of_lines(300));
    const User user(preview);
    const int pages = static_cast<int>(preview.pages().size());
    ASSERT_GT(pages, 2);
    const auto picture = [&](int page) -> QWidget& {
        return user.Find(QString("Picture1(%1)").arg(page));
    };
    EXPECT_FALSE(preview.findChild<QWidget*>(QString("Picture1(%1)").arg(pages)));

    // Each page 50 twips to the right of and below the one before, the last on top, and the
    // shadow 120 twips on from it, behind.
    const double pixels_per_twip = preview.screen()->logicalDotsPerInchY() / 1440;
    const auto twips_from = [&](const QWidget& widget, const QWidget& from) {
        const QPoint offset = widget.pos() - from.pos();
        EXPECT_EQ(offset.x(), offset.y()) << widget.objectName().toStdString();
        return offset.x() / pixels_per_twip;
    };
    for (int page = 1; page < pages; ++page)
        EXPECT_NEAR(twips_from(picture(page), picture(0)), 50 * page, 1 / pixels_per_twip);
    const QRect screen = preview.screen()->geometry();
    EXPECT_NEAR(picture(0).height(), 0.7 * screen.height(), 1);
    EXPECT_NEAR(picture(0).x(), (screen.width() - picture(0).width()) / 2, 1);
    const QWidget& shadow = user.Find("Shape1");
    EXPECT_EQ(shadow.size(), picture(0).size());
    EXPECT_NEAR(twips_from(shadow, picture(pages - 1)), 120, 1 / pixels_per_twip);
    const QRect last = picture(pages - 1).geometry();
    EXPECT_EQ(Picture_at(preview, last.bottomRight()), picture(pages - 1).objectName());
    EXPECT_EQ(Picture_at(preview, shadow.geometry().bottomRight()), "Shape1");
    const QPoint middle = picture(0).geometry().center();
    EXPECT_EQ(Picture_at(preview, middle), picture(pages - 1).objectName());

    // The buttons count from the first page, whichever stands in front.
    EXPECT_EQ(preview.current_page(), 0);
    EXPECT_FALSE(user.Is_enabled("Command3D5"));
    for (int page = 1; page < pages; ++page) {
        user.Click("Command3D6");
        EXPECT_EQ(Picture_at(preview, middle), picture(page).objectName());
    }
    EXPECT_EQ(preview.current_page(), pages - 1);
    EXPECT_FALSE(user.Is_enabled("Command3D6"));
    user.Click("Command3D5");
    EXPECT_EQ(Picture_at(preview, middle), picture(pages - 2).objectName());

    QTest::mouseClick(&picture(0), Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(preview.current_page(), 0);
    EXPECT_EQ(Picture_at(preview, middle), picture(0).objectName());
    EXPECT_FALSE(user.Is_enabled("Command3D5"));
    EXPECT_TRUE(user.Is_enabled("Command3D6"));
}

PreviewWindow* Report_window(const WindowBench& bench) {
    const auto windows = bench.window.findChildren<PreviewWindow*>("Form14");
    EXPECT_THAT(windows, testing::SizeIs(1));
    return windows.isEmpty() ? nullptr : windows.front();
}

// An opening in the mode that the window stands in brings it to the front, and draws afresh.
TEST(PrintPreview, AReopeningKeepsTheWindowAndItsPageAndDrawsTheReportAfresh) {
    WindowBench bench("Q630");
    Trailer& trailer = bench.workspace.configuration().trailer();
    trailer.report_title_flag = true;
    trailer.config_title = "Plant";
    trailer.report_font.size = 24;
    bench.Trigger("mnuprev");
    PreviewWindow* preview = Report_window(bench);
    ASSERT_TRUE(preview);
    ASSERT_GT(preview->pages().size(), 2u);
    User(*preview).Click("Command3D6");
    const QString first_word = preview->pages()[0].texts.front().text;

    trailer.config_title = "Boiler";
    bench.Trigger("mnuprev");
    Settle();
    ASSERT_EQ(Report_window(bench), preview);
    EXPECT_EQ(preview->current_page(), 1);
    EXPECT_NE(preview->pages()[0].texts.front().text, first_word);
    EXPECT_TRUE(preview->isMaximized());
}

/// What the report window shows: its caption, which of its parts stand visible, and its sheets.
struct Shown {
    QString caption;
    QStringList visible;
    QList<QImage> sheets;
};

Shown Shown_in(PreviewWindow& window) {
    Settle();
    Shown shown{window.windowTitle(), {}, {}};
    for (const char* part : {"Frame3D2", "Frame3D1", "Panel3D1", "Command3D4"})
        if (User(window).Is_shown(part))
            shown.visible << part;
    for (QWidget* sheet : window.findChildren<QWidget*>(QRegularExpression("^Picture1")))
        shown.sheets << sheet->grab().toImage();
    return shown;
}

void Expect_shows(PreviewWindow& window, const Shown& expected) {
    const Shown shown = Shown_in(window);
    EXPECT_EQ(shown.caption, expected.caption);
    EXPECT_EQ(shown.visible, expected.visible);
    ASSERT_EQ(shown.sheets.size(), expected.sheets.size());
    for (qsizetype sheet = 0; sheet < shown.sheets.size(); ++sheet)
        EXPECT_EQ(shown.sheets[sheet], expected.sheets[sheet]) << "sheet " << sheet;
}

// Whichever mode the window stands in, an opening turns it to its own as wholly as a first one.
TEST(ReportWindows, EachOpeningTurnsTheOpenWindowWhollyToTheModeAskedFor) {
    WindowBench bench("Q630");
    bench.workspace.configuration().trailer().report_font.size = 24;
    const auto first_opening = [&](const char* command) {
        bench.Trigger(command);
        PreviewWindow* window = Report_window(bench);
        const Shown shown = Shown_in(*window);
        User(*window).Click("Command3D4");
        Settle();
        return shown;
    };
    const Shown setup = first_opening("mnusetup");
    const Shown preview = first_opening("mnuprev");
    EXPECT_EQ(setup.caption, "Page Setup");
    EXPECT_EQ(setup.visible, QStringList({"Panel3D1", "Command3D4"}));
    EXPECT_EQ(setup.sheets.size(), 1);
    EXPECT_EQ(preview.caption, "Print Preview");
    EXPECT_GT(preview.sheets.size(), 2);

    bench.Trigger("mnuprev");
    PreviewWindow* window = Report_window(bench);
    ASSERT_TRUE(window);
    User(*window).Click("Command3D6");
    bench.Trigger("mnusetup");
    ASSERT_EQ(Report_window(bench), window);
    EXPECT_EQ(window->mode(), PreviewWindow::Mode::page_setup);
    Expect_shows(*window, setup);

    bench.Trigger("mnuprev");
    ASSERT_EQ(Report_window(bench), window);
    EXPECT_EQ(window->mode(), PreviewWindow::Mode::print_preview);
    EXPECT_EQ(window->current_page(), 0);
    Expect_shows(*window, preview);
}

// The rows of a group carry no style of their own: a first page that ends with the group's
// heading must not underline the pages after it, which the printer prints in the body.
TEST(PrintPreview, GoesOnInTheBodyAfterAFirstPageThatEndsWithAHeading) {
    WindowBench bench("Q740");
    Trailer& trailer = bench.workspace.configuration().trailer();
    Report_only(trailer, bench.workspace.configuration().database().group_names,
                {"Comments", "Profile segments"});
    for (int comment_lines = 40; comment_lines < 100; ++comment_lines) {
        trailer.config_comments = QStringList(comment_lines, "Note").join("\r\n");
        const auto& pages = Open_preview(bench, Build_report_text(bench.workspace)).pages();
        const PlacedText& last = pages[0].texts.back();
        if (last.text != "segments")
            continue;
        EXPECT_EQ(last.face, ReportFace::line);
        ASSERT_GT(pages.size(), 2u);
        for (std::size_t page = 1; page < pages.size(); ++page) {
            SCOPED_TRACE(page);
            EXPECT_EQ(pages[page].label.face, ReportFace::body);
            for (const PlacedText& placed : pages[page].texts)
                EXPECT_EQ(placed.face, ReportFace::body) << placed.text.toStdString();
        }
        return;
    }
    FAIL() << "No length of comments ends the first page with the group's heading.";
}

// The large recorders' reports are long: a page is drawn when it is turned to.
TEST(PrintPreview, ShowsALargeRecordersPagesOneAtATimeEachOfTheLinesThatABodyPageHolds) {
    WindowBench bench("BZ630");
    PreviewWindow& preview = Open_preview(bench, Report_of_lines(300));
    const User user(preview);
    EXPECT_THAT(preview.findChildren<QWidget*>(QRegularExpression("^Picture1")),
                testing::SizeIs(1));
    EXPECT_TRUE(preview.findChild<QWidget*>("Shape1"));

    // The title's two taller lines count as two: the page runs on below its bottom margin, though
    // never into its label, which ends it early where one more line would reach it.
    const PageGeometry sheet = Page_geometry(QPrinter(QPrinter::HighResolution),
                                             bench.workspace.configuration().trailer());
    const ReportFonts fonts(bench.workspace.configuration().trailer().report_font);
    const int body_lines =
        (sheet.height - 2 * sheet.margin_horizontal) / fonts.Line_height(ReportFace::body);
    const std::vector<ReportPage>& pages = preview.pages();
    ASSERT_GT(pages.size(), 2u);
    const int lines_ended = Lines_on(pages[0]) + 1;  // The title's blank line has no text.
    const PlacedText& lowest = pages[0].texts.back();
    const int lowest_foot = lowest.y + fonts.Line_height(lowest.face);
    EXPECT_LE(lowest_foot, pages[0].label.y);
    if (lines_ended < body_lines) {
        EXPECT_GT(lowest_foot + fonts.Line_height(ReportFace::body), pages[0].label.y);
    } else {
        EXPECT_GT(lowest_foot, sheet.height - sheet.margin_horizontal);
    }
    EXPECT_GE(lines_ended, body_lines - 1);
    EXPECT_EQ(Lines_on(pages[1]), body_lines);

    const auto shown = [&] { return user.Find("Picture1(0)").grab().toImage(); };
    const QImage first = shown();
    EXPECT_FALSE(user.Is_enabled("Command3D5"));
    user.Click("Command3D6");
    EXPECT_NE(shown(), first);
    user.Click("Command3D5");
    EXPECT_EQ(shown(), first);
    for (std::size_t page = 1; page < pages.size(); ++page)
        user.Click("Command3D6");
    EXPECT_EQ(preview.current_page(), static_cast<int>(pages.size()) - 1);
    EXPECT_FALSE(user.Is_enabled("Command3D6"));
    EXPECT_TRUE(user.Is_enabled("Command3D5"));
}

// Pages begun by a wrapped line, in a long comment or below a long name, are labelled as the
// first page is, within the printable area: a printer would cut a label below it.
TEST(Printing, LabelsEveryPageWhereItLabelsTheFirstInsideThePrintableArea) {
    const struct {
        const char* model;
        bool widest_margins;
        QStringList contents;
    } cases[] = {{"TO420", false, {"Comments"}}, {"Q860", true, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        Bench bench(c.model);
        Trailer& trailer = bench.workspace.configuration().trailer();
        trailer.config_comments = Short_words(1400);
        const QStringList& groups = bench.workspace.configuration().database().group_names;
        Report_only(trailer, groups, c.contents.isEmpty() ? groups : c.contents);
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(QPageSize(QPageSize::A4));
        PageGeometry sheet = Page_geometry(printer, trailer);
        if (c.widest_margins) {
            sheet.margin_vertical = Margin_range(sheet.width).limits.high;
            sheet.margin_horizontal = Margin_range(sheet.height).limits.high;
        }
        const ReportFonts fonts(trailer.report_font);
        const auto pages =
            Lay_out_report(Build_report_text(bench.workspace), sheet, fonts, ReportMedium::paper);
        ASSERT_GT(pages.size(), 1u);

        int pages_begun_by_a_wrap = 0;
        const PlacedText& first = pages[0].label;
        for (std::size_t page = 1; page < pages.size(); ++page) {
            SCOPED_TRACE(page);
            const PlacedText& label = pages[page].label;
            EXPECT_EQ(label.face, ReportFace::body);
            EXPECT_EQ(label.y, first.y);
            EXPECT_NEAR(label.x + fonts.Width(label.text, ReportFace::body) / 2.0,
                        first.x + fonts.Width(first.text, ReportFace::body) / 2.0, 1);
            EXPECT_LE(label.y + fonts.Line_height(ReportFace::body), sheet.printable_height);
            // A page that goes on at the value column, or within a comment, began by a wrap. The
            // last page may hold nothing but its label.
            if (pages[page].texts.empty())
                continue;
            const PlacedText& top = pages[page].texts.front();
            pages_begun_by_a_wrap +=
                top.x > sheet.margin_vertical ||
                (top.text.startsWith('w') && pages[page - 1].texts.back().text.startsWith('w'));
        }
        EXPECT_GT(pages_begun_by_a_wrap, 0);
    }
}

TEST(Printing, ShowsTheHourglassWhileItBuildsAndPrintsAndTheArrowOverItsQuestions) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "This would print on paper.";
    WindowBench bench("Q420");
    bench.responder.Will_answer(QMessageBox::Ok);
    std::optional<Qt::CursorShape> over_the_printer_dialog;
    bench.responder.On_dialog("CMDialog1", [&](QDialog& dialog) {
        over_the_printer_dialog = Pointer_shown();
        dialog.accept();
    });
    EXPECT_EQ(Pointer_when_first_seen("Form10", [&] { bench.Trigger("mnurep"); }), Qt::WaitCursor);
    EXPECT_EQ(over_the_printer_dialog, Qt::ArrowCursor);
    EXPECT_EQ(Pointer_shown(), Qt::ArrowCursor);
    EXPECT_THAT(bench.responder.Take_messages(), ElementsAre("Send report to printer?"));
}

TEST(Printing, AFailingPrinterIsReportedItsJobAbandonedAndTheBoxClosed) {
    WindowBench bench("Q420");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(bench.folders.Work_file("missing/report.pdf"));
    const ReportFonts fonts(ReportFont{});
    const auto pages =
        Lay_out_report(Report_of_lines(5), Page_geometry(printer, {}), fonts, ReportMedium::paper);
    EXPECT_EQ(
        Error_from([&] { Print_pages(printer, pages, fonts, bench.translator, &bench.window); }),
        "Printer Error or No Printer Connected.");
    Settle();
    EXPECT_FALSE(bench.window.findChild<QDialog*>("Form10"));
    EXPECT_EQ(Pointer_shown(), Qt::ArrowCursor);
}

TEST(PageSetup, ShowsTheSheetInTheMiddleItsMarginsAtTheBottomLeftAndOkAtTheTopRight) {
    WindowBench bench("Q420");
    bench.Trigger("mnusetup");
    Settle();
    PreviewWindow* setup = Report_window(bench);
    ASSERT_TRUE(setup);
    const User user(*setup);
    EXPECT_TRUE(setup->isMaximized());
    EXPECT_EQ(setup->windowTitle(), "Page Setup");
    for (const char* hidden : {"Frame3D1", "Frame3D2"})
        EXPECT_FALSE(user.Find(hidden).isVisible()) << hidden;

    const double pixels_per_twip = setup->screen()->logicalDotsPerInchY() / 1440;
    const QRect screen = setup->screen()->geometry();
    const QRect sheet = user.Find("Picture1(0)").geometry();
    EXPECT_NEAR(std::max(sheet.width(), sheet.height()), 0.7 * screen.height(), 1);
    EXPECT_NEAR(sheet.center().x(), screen.width() / 2, 1);
    EXPECT_NEAR(sheet.center().y(), screen.height() / 2, 1);
    const QRect shadow = user.Find("Shape1").geometry();
    EXPECT_EQ(shadow.size(), sheet.size());
    EXPECT_NEAR((shadow.x() - sheet.x()) / pixels_per_twip, 120, 1 / pixels_per_twip);
    EXPECT_EQ(shadow.x() - sheet.x(), shadow.y() - sheet.y());

    const QRect panel = user.Find("Panel3D1").geometry();
    EXPECT_TRUE(user.Find("Panel3D1").isVisible());
    EXPECT_NEAR(panel.x(), 200 * pixels_per_twip, 1);
    EXPECT_NEAR(panel.bottom() + 1,
                std::min<double>(screen.height() - 500 * pixels_per_twip, setup->height()), 1);
    EXPECT_LT(panel.right(), sheet.left());
    const QRect ok = user.Find("Command3D4").geometry();
    EXPECT_LT(ok.bottom(), sheet.top());
    EXPECT_NEAR(setup->width() - ok.right() - 1, 200 * pixels_per_twip, 12);
}

TEST(PageSetup, EnterInAPercentageBoxLeavesTheWindowOpenForOkAlone) {
    WindowBench bench("Q420");
    bench.Trigger("mnusetup");
    Settle();
    const User setup(*Report_window(bench));
    for (const char* box : {"Text1", "Text2"}) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            setup.Press(box, key);
            Settle();
            ASSERT_TRUE(setup.window().isVisible()) << box << ' ' << key;
        }
    }
    setup.Click("Command3D4");
    Settle();
    EXPECT_FALSE(bench.window.findChild<PreviewWindow*>("Form14"));
}

TEST(PageSetup, BarsSpanASixteenthToAQuarterOfTheSheet) {
    for (const auto& [length, low, high, step] : std::vector<std::tuple<int, int, int, int>>{
             {11906, 744, 2976, 148}, {16838, 1052, 4210, 210}, {12240, 765, 3060, 153}}) {
        const MarginRange range = Margin_range(length);
        EXPECT_EQ(range.limits.low, low) << length;
        EXPECT_EQ(range.limits.high, high) << length;
        EXPECT_EQ(range.page_step, step) << length;
    }
}

TEST(PageSetup, AMarginOutsideItsRangeTakesTheNearerEndOfItsBarSilently) {
    WindowBench bench("Q420");
    Trailer& trailer = bench.workspace.configuration().trailer();
    const PageGeometry sheet = Page_geometry(QPrinter(QPrinter::HighResolution), trailer);
    const MarginRange across = Margin_range(sheet.width);
    const MarginRange down = Margin_range(sheet.height);
    const auto percent = [](int margin, int length) {
        return QString::number(100.0 * margin / length, 'f', 2) + '%';
    };
    const struct {
        int vertical, horizontal;  // as stored
        int left, top;             // as the window opens on them
    } cases[] = {
        {0, 720, across.limits.low, down.limits.low},  // a file's 0, and the standard 720
        {9000, 9000, across.limits.high, down.limits.high},
        {across.limits.low + 1, down.limits.high - 1, across.limits.low + 1, down.limits.high - 1},
    };
    for (const auto& c : cases) {
        trailer.margin_vertical = c.vertical;
        trailer.margin_horizontal = c.horizontal;
        bench.workspace.Set_changes_made(false);
        bench.Trigger("mnusetup");
        auto* window = bench.window.findChild<QDialog*>("Form14");
        ASSERT_TRUE(window);
        const User setup(*window);
        EXPECT_EQ(trailer.margin_vertical, c.left) << c.vertical;
        EXPECT_EQ(trailer.margin_horizontal, c.top) << c.horizontal;
        EXPECT_EQ(setup.Find<QScrollBar>("HScroll1").value(), c.left);
        EXPECT_EQ(setup.Find<QScrollBar>("HScroll2").value(), c.top);
        EXPECT_EQ(setup.Text("Text1"), percent(c.left, sheet.width));
        EXPECT_EQ(setup.Text("Text2"), percent(c.top, sheet.height));
        EXPECT_FALSE(bench.workspace.changes_made());
        EXPECT_FALSE(bench.window.findChild<QMessageBox*>());

        // The bar moves from there, and stores as it moves.
        setup.Find<QScrollBar>("HScroll1").triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(trailer.margin_vertical, std::min(c.left + 1, across.limits.high));
        EXPECT_FALSE(bench.workspace.changes_made());
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(ReportContents, ShowsTheGroupsThatTheOptionBoardAllows) {
    for (const auto& [designation, board, fewer] : std::vector<std::tuple<const char*, int, int>>{
             {"Q630", 4, 1}, {"Q630", 5, 0}, {"Q420", 3, 1}, {"Q420", 4, 0}, {"Q470", 0, 0}}) {
        SCOPED_TRACE(designation + std::to_string(board));
        WindowBench bench(designation);
        if (bench.workspace.model().Is(ModelIndex::q420, ModelIndex::q630))
            bench.workspace.small_store().option_board.value = board;
        bench.Trigger("mnucon");
        auto* dialog = bench.window.findChild<QDialog*>("Form13");
        ASSERT_TRUE(dialog);
        const qsizetype groups = bench.workspace.configuration().database().group_names.size();
        EXPECT_EQ(dialog->findChildren<QCheckBox*>(QRegularExpression("^Check3D1")).size(),
                  groups - fewer);
        dialog->close();
    }
}

// One box under the other with no gap, each making the frame and the dialog one box taller.
TEST(ReportContents, StandsTheGroupsInOneColumnThatGrowsTheDialogByABoxEach) {
    struct Heights {
        qsizetype groups;
        int box, frame, dialog;
    };
    const auto heights_of = [](const char* designation) {
        SCOPED_TRACE(designation);
        WindowBench bench(designation);
        bench.Trigger("mnucon");
        Settle();
        auto* dialog = bench.window.findChild<QDialog*>("Form13");
        const User contents(*dialog);
        const qsizetype groups =
            dialog->findChildren<QCheckBox*>(QRegularExpression("^Check3D1")).size();
        const QRect first = contents.Find("Check3D1(0)").geometry();
        QRect above = first;
        for (qsizetype group = 1; group < groups; ++group) {
            const QRect box = contents.Find(QString("Check3D1(%1)").arg(group)).geometry();
            EXPECT_EQ(box.left(), first.left()) << group;
            EXPECT_EQ(box.top(), above.bottom() + 1) << group;
            EXPECT_EQ(box.height(), first.height()) << group;
            above = box;
        }
        // Every page fits a 1366 x 768 screen, its window's title bar too.
        EXPECT_LT(dialog->height(), 768 - 40);
        const Heights heights{groups, first.height(), contents.Find("Frame3D2").height(),
                              dialog->height()};
        dialog->close();
        return heights;
    };
    const Heights few = heights_of("Q470");
    const Heights many = heights_of("Q730");
    ASSERT_GT(many.groups, 12);
    const int growth = static_cast<int>(many.groups - few.groups) * many.box;
    EXPECT_EQ(many.frame - few.frame, growth);
    EXPECT_EQ(many.dialog - few.dialog, growth);
}

TEST(ReportContents, OkAndPreviewStoreTheChoicesAndCancelStoresNothing) {
    WindowBench bench("Q630");
    Trailer& trailer = bench.workspace.configuration().trailer();
    trailer.report_summary_only = true;
    const Trailer before = trailer;
    const auto open = [&] {
        bench.Trigger("mnucon");
        return User(*bench.window.findChild<QDialog*>("Form13"));
    };

    User dialog = open();
    EXPECT_FALSE(dialog.Is_enabled("Check3D1(0)"));
    dialog.Click("Option3D1(1)");
    dialog.Click("Check3D1(0)");
    dialog.Click("Check3D2");
    dialog.Click("Command3D1");
    Settle();
    EXPECT_EQ(trailer.group_include, before.group_include);
    EXPECT_TRUE(trailer.report_summary_only);
    EXPECT_FALSE(bench.workspace.changes_made());

    open().Click("Command3D2");
    EXPECT_FALSE(bench.workspace.changes_made());

    dialog = open();
    dialog.Click("Option3D1(1)");
    EXPECT_TRUE(dialog.Is_enabled("Check3D1(0)"));
    dialog.Click("Check3D1(0)");
    dialog.Click("Check3D3");
    dialog.Click("Command3D3");
    Settle();
    EXPECT_FALSE(trailer.report_summary_only);
    EXPECT_EQ(trailer.group_include[0], !before.group_include[0]);
    EXPECT_EQ(trailer.report_title_flag, before.report_title_flag);
    EXPECT_EQ(trailer.report_comments_flag, !before.report_comments_flag);
    EXPECT_TRUE(bench.workspace.changes_made());
    EXPECT_TRUE(bench.window.findChild<PreviewWindow*>("Form14"));

    bench.Save_and_reopen();
    EXPECT_EQ(trailer.group_include[0], !before.group_include[0]);
}

// A file's flag of another word than -1 shows as on. Cancel keeps the word; OK writes the
// dialog's own -1 or 0, a change.
TEST(ReportContents, ShowsAFilesOtherFlagWordsAsOnAndKeepsThemUntilOk) {
    WindowBench bench("Q420");
    Configuration& configuration = bench.workspace.configuration();
    const qsizetype groups = configuration.trailer().group_include.size();
    std::vector<int> words(groups, 0);
    words[0] = 1;
    words.insert(words.end(), {2, 0, 1});
    const QByteArray file = With_report_flag_words(configuration, words);
    const QString path = bench.folders.Work_file("flags.420");
    Write_file(path, file);
    bench.workspace.Open(path);
    const auto open = [&] {
        bench.Trigger("mnucon");
        return User(*bench.window.findChild<QDialog*>("Form13"));
    };

    User dialog = open();
    EXPECT_TRUE(dialog.Is_ticked("Option3D1(0)"));
    EXPECT_TRUE(dialog.Is_ticked("Check3D1(0)"));
    EXPECT_FALSE(dialog.Is_ticked("Check3D1(1)"));
    EXPECT_TRUE(dialog.Is_ticked("Check3D2"));
    EXPECT_FALSE(dialog.Is_ticked("Check3D3"));
    dialog.Click("Command3D1");
    Settle();
    EXPECT_EQ(bench.File_bytes(), file);
    EXPECT_FALSE(bench.workspace.changes_made());

    open().Click("Command3D2");
    Settle();
    std::vector<int> chosen(groups, 0);
    chosen[0] = -1;
    chosen.insert(chosen.end(), {-1, 0, -1});
    EXPECT_EQ(bench.File_bytes(), With_report_flag_words(configuration, chosen));
    EXPECT_TRUE(bench.workspace.changes_made());
}

TEST(ReportWindows, ContentsReadPreviewCancelOkAndPageSetupStandsOkTopRightMarginsBottomLeft) {
    WindowBench bench("Q630");
    const auto place = [](const User& window, const char* name) {
        const QWidget& widget = window.Find(name);
        return QRect(widget.mapTo(&window.window(), QPoint()), widget.size());
    };

    bench.Trigger("mnucon");
    const User contents(*bench.window.findChild<QDialog*>("Form13"));
    const QRect preview = place(contents, "Command3D3");
    const QRect cancel = place(contents, "Command3D1");
    const QRect ok = place(contents, "Command3D2");
    EXPECT_EQ(cancel.top(), preview.top());
    EXPECT_EQ(ok.top(), preview.top());
    EXPECT_LT(preview.right(), cancel.left());
    EXPECT_LT(cancel.right(), ok.left());
    EXPECT_GT(preview.top(), place(contents, "Frame3D2").bottom());
    contents.window().close();

    bench.Trigger("mnusetup");
    const User setup(*bench.window.findChild<QDialog*>("Form14"));
    const QRect sheet = place(setup, "Picture1(0)");
    const QRect setup_ok = place(setup, "Command3D4");
    const QRect margins = place(setup, "Panel3D1");
    EXPECT_GT(setup_ok.left(), sheet.right());
    EXPECT_LT(setup_ok.bottom(), sheet.center().y());
    EXPECT_LT(margins.right(), sheet.left());
    EXPECT_GT(margins.top(), sheet.center().y());
    setup.window().close();
}

/// Exports the report from the menu as a text file and as a word document: their paths.
std::pair<QString, QString> Export_text_and_document(WindowBench& bench) {
    const QString text = bench.folders.Work_file("report.txt");
    const QString document = bench.folders.Work_file("report.doc");
    bench.responder.Will_choose_file(text);
    bench.Trigger("mnuextex");
    bench.responder.Will_choose_file(document);
    bench.Trigger("mnuword");
    return {text, document};
}

TEST(ReportExports, WriteOnlyTheChosenFileAndLeaveSaveItsOwn) {
    WindowBench bench("Q420");
    const QString plant = bench.folders.Work_file("plant.420");
    bench.workspace.Save_as(plant);
    const QByteArray saved = Read_file(plant);
    const auto [text, document] = Export_text_and_document(bench);
    bench.Trigger("mnuprev");
    const QString from_preview = bench.folders.Work_file("preview.doc");
    bench.responder.Will_choose_file(from_preview);
    User(*bench.window.findChild<QDialog*>("Form14")).Click("Command3D2");

    EXPECT_TRUE(Read_file(text).startsWith("  "));
    EXPECT_EQ(Read_file(document), Read_file(from_preview));
    EXPECT_TRUE(Read_file(document).startsWith("{\\rtf1"));
    EXPECT_EQ(bench.workspace.file_path(), plant);
    bench.Open("Form1").Type("Text9", "77");
    bench.Trigger("mnusave");
    EXPECT_NE(Read_file(plant), saved);
    EXPECT_TRUE(Read_file(text).startsWith("  "));
}

// The text export and the preview's button propose the file dialog's name, which an upload makes
// "newconf"; the menu's word-processor export the name of the file last opened.
// The report is built once a file is chosen: a cancel leaves even "temp" unwritten.
TEST(ReportExports, ACancelledExportBuildsNothing) {
    for (const char* command : {"mnuword", "mnuextex"}) {
        WindowBench bench("Q420");
        const QString temp = bench.folders.Work_file("temp");
        QFile::remove(temp);
        bench.Trigger(command);
        EXPECT_THAT(bench.responder.Take_proposed_files(), testing::SizeIs(1)) << command;
        EXPECT_FALSE(QFile::exists(temp)) << command;
    }
}

/// The rows of a word-processor document, each a list of its cells' texts.
std::vector<QStringList> Rows_of(const QByteArray& document) {
    const QString table = QString::fromLatin1(document).section("\\trowd", 1);
    QStringList rows = ("\\trowd" + table).split("\\row\n");
    rows.removeLast();  // what follows the last row
    std::vector<QStringList> cells;
    for (const QString& row : rows) {
        QStringList texts = row.split(QRegularExpression("\\\\cell\\b"));
        texts.removeLast();
        for (QString& text : texts)
            text = text.remove(QRegularExpression("\\\\[a-z]+-?\\d* ?|[{}]")).trimmed();
        cells.push_back(texts);
    }
    return cells;
}

// Each line break moves on to a new row, the report's last one too: the document has a row
// for every line of the text file, the empty last one included.
TEST(ReportExports, TheWordDocumentHasARowForEveryLineOfTheTextFile) {
    struct Case {
        const char* model;
        QStringList contents;
    };
    for (const auto& [model, contents] :
         {Case{"BX630", {"Hardware", "Comments"}}, Case{"Q630", {"Comments"}}}) {
        SCOPED_TRACE(model);
        WindowBench bench(model);
        Trailer& trailer = bench.workspace.configuration().trailer();
        const QStringList& groups = bench.workspace.configuration().database().group_names;
        trailer.config_title = "Boiler 2";
        trailer.config_comments = "a b\r\nc";
        Report_only(trailer, groups, contents);
        trailer.report_title_flag = true;

        const auto [text, document] = Export_text_and_document(bench);

        const auto rows = Rows_of(Read_file(document));
        EXPECT_EQ(rows.size(), Read_file(text).split('\n').size());
        EXPECT_THAT(rows, testing::Each(testing::SizeIs(2)));
        ASSERT_GE(rows.size(), 6U);
        EXPECT_THAT(std::vector(rows.begin(), rows.begin() + 6),
                    ElementsAre(ElementsAre("Boiler 2", ""), ElementsAre("", ""),
                                ElementsAre("Comments", ""), ElementsAre("a b", ""),
                                ElementsAre("c", ""), ElementsAre("", "")));
        EXPECT_THAT(rows.back(), ElementsAre("", ""));
    }
}

// From the menu and from the preview alike: one warning that gives the cause, and nothing made.
TEST(ReportExports, AWordDocumentThatCannotBeWrittenWarnsAndMakesNothing) {
    WindowBench bench("Y480");
    const QString plant = bench.folders.Work_file("plant.y48");
    bench.workspace.Save_as(plant);
    const QString missing = bench.folders.Work_file("missing");
    const QString document = missing + "/report.doc";
    const std::vector<std::pair<const char*, std::function<void()>>> exports{
        {"menu", [&] { bench.Trigger("mnuword"); }},
        {"preview",
         [&] {
             bench.Trigger("mnuprev");
             User(*Report_window(bench)).Click("Command3D2");
         }},
    };

    for (const auto& [place, export_to_word] : exports) {
        SCOPED_TRACE(place);
        bench.responder.Will_choose_file(document);
        export_to_word();
        Settle();
        const auto boxes = bench.responder.Take_boxes();
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes[0].title, "Quillon Ltd");
        EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
        EXPECT_THAT(boxes[0].text.toStdString(),
                    testing::AllOf(HasSubstr(QDir::toNativeSeparators(document).toStdString()),
                                   HasSubstr("cannot be written: ")));
        EXPECT_FALSE(QFileInfo::exists(missing));
        EXPECT_EQ(bench.workspace.file_path(), plant);
        EXPECT_EQ(bench.workspace.file_title(), "plant.y48");
    }
}

TEST(ReportExports, ProposeTheFileDialogsNameWhichAnUploadMakesNewconf) {
    WindowBench bench("Q420");
    const QString plant = bench.folders.Work_file("plant.420");
    bench.workspace.Save_as(plant);
    bench.workspace.New_configuration();
    bench.responder.Will_choose_file(plant);
    bench.Trigger("mnuopen");
    ASSERT_EQ(bench.workspace.file_path(), plant);
    bench.responder.Take_proposed_files();
    const auto proposed = [&] {
        bench.Trigger("mnuextex");
        bench.Trigger("mnuword");
        bench.Trigger("mnuprev");
        const User preview(*Report_window(bench));
        preview.Click("Command3D2");
        preview.Click("Command3D4");
        Settle();
        return bench.responder.Take_proposed_files();
    };
    EXPECT_THAT(proposed(), ElementsAre("plant.txt", "plant.doc", "plant.doc"));

    bench.Trigger("mnuupld");
    ASSERT_EQ(bench.workspace.file_path(), QString());
    EXPECT_THAT(proposed(), ElementsAre("newconf.txt", "plant.doc", "newconf.doc"));
}

TEST(ReportFontCommand, StoresTheChosenFontAndCancelKeepsIt) {
    WindowBench bench("Q420");
    const ReportFont& font = bench.workspace.configuration().trailer().report_font;
    bench.responder.On_dialog("FontDialog", [](QDialog& dialog) {
        QFont chosen("DejaVu Serif", 13);
        chosen.setBold(true);
        static_cast<QFontDialog&>(dialog).setCurrentFont(chosen);
        dialog.accept();
    });
    bench.Trigger("mnufont");
    EXPECT_EQ(font.name, "DejaVu Serif");
    EXPECT_EQ(font.size, 13);
    EXPECT_TRUE(font.bold);
    EXPECT_FALSE(bench.workspace.changes_made());

    bench.responder.On_dialog("FontDialog", [](QDialog& dialog) { dialog.reject(); });
    bench.Trigger("mnufont");
    EXPECT_EQ(font.size, 13);
}

TEST(ReportFontCommand, OkUnchangedKeepsTheWordsThatAFileHoldsForItsFlags) {
    WindowBench bench("Q420");
    ReportFont& font = bench.workspace.configuration().trailer().report_font;
    font = {"DejaVu Sans", 10, ReportFlag::From_word(1), false, ReportFlag::From_word(2), false};
    bench.responder.On_dialog("FontDialog", [](QDialog& dialog) { dialog.accept(); });
    bench.Trigger("mnufont");
    EXPECT_EQ(font.bold.word(), 1);
    EXPECT_EQ(font.underline.word(), 2);
    EXPECT_EQ(font.italic.word(), 0);

    bench.responder.On_dialog("FontDialog", [](QDialog& dialog) {
        QFont slanted("DejaVu Sans", 10);
        slanted.setStyleName("Oblique");
        slanted.setUnderline(true);
        static_cast<QFontDialog&>(dialog).setCurrentFont(slanted);
        dialog.accept();
    });
    bench.Trigger("mnufont");
    EXPECT_EQ(font.bold.word(), 0);
    EXPECT_EQ(font.italic.word(), -1);
    EXPECT_EQ(font.underline.word(), 2);
}

// Families that name their upright style "Book", list condensed faces first, slant by
// "Oblique", or name no face as the font matcher does: the dialog opens on the face that the
// settings select, and OK keeps them.
TEST(ReportFontCommand, OpensOnTheStoredFontAndOkUnchangedKeepsIt) {
    WindowBench bench("Q860");
    ReportFont& font = bench.workspace.configuration().trailer().report_font;
    QFont shown;
    bench.responder.On_dialog("FontDialog", [&shown](QDialog& dialog) {
        shown = static_cast<QFontDialog&>(dialog).currentFont();
        dialog.accept();
    });
    for (const ReportFont& stored : {
             ReportFont{"DejaVu Serif", 12, false, false, false, true},
             ReportFont{"DejaVu Serif", 9, false, true, true, false},
             ReportFont{"DejaVu Serif", 14, true, true, false, true},
             ReportFont{"DejaVu Sans", 11, false, false, true, false},
             ReportFont{"DejaVu Sans", 8, false, true, false, false},
             ReportFont{"DejaVu Sans Mono", 10, true, false, true, true},
             ReportFont{"DejaVu Sans Condensed", 10, false, false, false, false},
             ReportFont{"DejaVu Sans Condensed", 11, true, false, false, true},
         }) {
        SCOPED_TRACE(QString("%1 %2 bold %3 italic %4")
                         .arg(stored.name)
                         .arg(stored.size)
                         .arg(stored.bold.Is_on())
                         .arg(stored.italic.Is_on())
                         .toStdString());
        font = stored;
        bench.Save_and_reopen();
        bench.Trigger("mnufont");

        EXPECT_EQ(shown.family(), stored.name);
        EXPECT_EQ(shown.pointSize(), stored.size);
        EXPECT_EQ(shown.bold(), stored.bold);
        EXPECT_EQ(shown.italic(), stored.italic);
        EXPECT_EQ(shown.underline(), stored.underline);
        EXPECT_EQ(shown.strikeOut(), stored.strikethru);
        EXPECT_EQ(
            std::tie(font.name, font.size, font.bold, font.italic, font.underline, font.strikethru),
            std::tie(stored.name, stored.size, stored.bold, stored.italic, stored.underline,
                     stored.strikethru));
    }
}

// A family that this system lacks, or a face that its family lacks, shows as the nearest one:
// OK without a change stores what it held.
TEST(ReportFontCommand, OkUnchangedKeepsAFamilyOrFaceThatTheDialogCannotShow) {
    WindowBench bench("Q420");
    ReportFont& font = bench.workspace.configuration().trailer().report_font;
    bench.responder.On_dialog("FontDialog", [](QDialog& dialog) { dialog.accept(); });
    for (const ReportFont& stored : {
             ReportFont{},
             ReportFont{"Quillon Plant Sans", 0, true, true, true, false},
             ReportFont{"DejaVu Math TeX Gyre", 11, true, true, false, true},
         }) {
        SCOPED_TRACE(stored.name.toStdString());
        font = stored;
        bench.Trigger("mnufont");
        EXPECT_EQ(
            std::tie(font.name, font.size, font.bold, font.italic, font.underline, font.strikethru),
            std::tie(stored.name, stored.size, stored.bold, stored.italic, stored.underline,
                     stored.strikethru));
    }

    bench.responder.On_dialog("FontDialog", [](QDialog& dialog) {
        QFont upright("DejaVu Sans", 9);
        upright.setStyleName("Book");
        static_cast<QFontDialog&>(dialog).setCurrentFont(upright);
        dialog.accept();
    });
    bench.Trigger("mnufont");
    EXPECT_EQ(font.name, "DejaVu Sans");
    EXPECT_EQ(font.size, 9);
    EXPECT_FALSE(font.bold.Is_on());
    EXPECT_FALSE(font.italic.Is_on());
}

// The report's windows open after the pages, so read-only mode leaves them as they are.
TEST(ReportWindows, ReadOnlyChoosesTheReportsContentsMarginsAndFontToo) {
    WindowBench bench("Q420", Access::read_only);
    EXPECT_TRUE(bench.window.findChild<QAction*>("mnufont")->isEnabled());

    bench.Trigger("mnusetup");
    auto* setup = bench.window.findChild<QDialog*>("Form14");
    EXPECT_TRUE(User(*setup).Is_enabled("HScroll1"));
    EXPECT_TRUE(User(*setup).Is_enabled("HScroll2"));
    setup->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    Trailer& trailer = bench.workspace.configuration().trailer();
    trailer.report_summary_only = true;
    bench.Trigger("mnucon");
    const User contents(*bench.window.findChild<QDialog*>("Form13"));
    EXPECT_FALSE(contents.Is_enabled("Check3D1(0)"));
    contents.Click("Option3D1(1)");
    EXPECT_TRUE(contents.Is_enabled("Check3D1(0)"));
    contents.Click("Command3D3");
    EXPECT_FALSE(trailer.report_summary_only);
    EXPECT_TRUE(bench.window.findChild<PreviewWindow*>("Form14"));
}

TEST(ReportWindows, PrintPreviewAndContentsAreOnTheToolbar) {
    WindowBench bench("TO420");
    QStringList buttons;
    for (const QAction* action : bench.window.findChild<QToolBar*>()->actions())
        buttons << action->objectName();
    EXPECT_THAT(buttons, testing::IsSupersetOf({"mnurep", "mnuprev", "mnucon"}));
}

}  // namespace
}  // namespace quillon
