#include <QImage>
#include <QLabel>

#include "core/ui/curve_plot.h"
#include "support/window_bench.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

TEST(ControllerSerialPage, ARegisterSourceOfNoneIsOffAndTheAddressCommitsOnLeaving) {
    WindowBench bench("Q740");
    const User page = bench.Open("Form55");
    EXPECT_EQ(page.Text("Text2(8)"), "Off");

    page.Enter("Text2(3)", "12");
    EXPECT_EQ(bench.Value("ieee float value 3 register source"), 12);
    for (const char* typed : {"0", "Off", "none"}) {
        page.Enter("Text2(3)", "12");
        page.Enter("Text2(3)", typed);
        EXPECT_EQ(bench.Value("ieee float value 3 register source"), 0) << typed;
        EXPECT_EQ(page.Text("Text2(3)"), "Off") << typed;
    }
    page.Enter("Text2(8)", "5000");
    EXPECT_EQ(page.Text("Text2(8)"), "999.");
    EXPECT_EQ(page.Find<QScrollBar>("HScroll2(8)").value(), 999);

    page.Type("Text1", "17");
    page.Press("Text2(1)", Qt::Key_Tab);
    EXPECT_EQ(bench.Value("modbus address"), 17);
    EXPECT_EQ(page.Find<QScrollBar>("HScroll1").value(), 17);
}

TEST(ControllerSerialPage, TheQ860ShowsItsUnboundFloatRegistersAtOffAndStoresOnly0) {
    WindowBench bench("Q860");
    const User page = bench.Open("Form55");
    for (const char* box : {"Text2(1)", "Text2(8)"})
        EXPECT_TRUE(page.Is_shown(box) && page.Text(box) == "Off") << box;
    const auto& bar = page.Find<QScrollBar>("HScroll2(8)");
    EXPECT_TRUE(bar.isVisible() && bar.minimum() == 0 && bar.maximum() == 0);
    EXPECT_EQ(page.Find("Text2(8)").accessibleName(), "");

    EXPECT_FALSE(bench.workspace.changes_made());
    page.Enter("Text2(8)", "12");
    EXPECT_EQ(page.Text("Text2(8)"), "Off");
    EXPECT_TRUE(bench.workspace.changes_made());
}

TEST(ControllerLineariserPage, EachBoxEditsTheBreakpointItsRowShows) {
    WindowBench bench("Q860");
    const User page = bench.Open("Form58");
    page.Pick("Combo1", 6);
    EXPECT_EQ(page.Text("Combo1"), "6 to 10");
    for (const auto& [box, row] : {
             std::pair{"Text1", "lin 1 breakpoint x6"},
             {"Text2", "lin 1 breakpoint y6"},
             {"Text10", "lin 1 breakpoint y10"},
             {"Text11", "lin 2 breakpoint x1"},
             {"Text20", "lin 2 breakpoint y5"},
         }) {
        EXPECT_THAT(bench.Rows_changed_by([&] { page.Enter(box, "45.5"); }), ElementsAre(row));
        EXPECT_EQ(page.Text(box), "45.5");
    }
    EXPECT_EQ(bench.Value("lin 1 breakpoint x6"), 455);
    const auto labels_reading = [&](const QString& text) {
        return std::ranges::count_if(page.window().findChildren<QLabel*>(), [&](QLabel* label) {
            return label->isVisible() && label->text() == text;
        });
    };
    EXPECT_EQ(labels_reading("Bkpt X6") + labels_reading("Bkpt Y10"), 2);
    EXPECT_EQ(labels_reading("Bkpt X1") + labels_reading("Bkpt Y5"), 2);

    EXPECT_THAT(bench.Rows_changed_by([&] { page.Pick("Combo4", 7); }),
                ElementsAre("custom lineariser 2 source"));

    // The basic level unloads the page, and it comes back at the first breakpoints.
    bench.Open("Form50");
    EXPECT_EQ(bench.Open("Form58").Text("Combo1"), "1 to 5");
}

TEST(ControllerLineariserPage, EachPlotDrawsItsOwnCurveUpToWhereXTurnsBack) {
    WindowBench bench("Q730");
    const User page = bench.Open("Form58");
    const auto points = [&](const char* plot) {
        return dynamic_cast<CurveView&>(page.Find(plot)).points();
    };
    EXPECT_THAT(points("Picture2"), SizeIs(15));

    page.Enter("Text11", "50");
    EXPECT_THAT(points("Picture2"), ElementsAre(QPoint(500, 0)));
    EXPECT_THAT(points("Picture1"), SizeIs(15));

    page.Pick("Combo1", 6);
    page.Enter("Text3", "1");
    EXPECT_THAT(points("Picture1"), SizeIs(6));
}

// The controllers' and the small instruments' graphs alike.
TEST(LineariserPlots, StandOnLightGrey) {
    const struct {
        const char* model;
        const char* page;
        const char* plot;
    } plots[] = {{"Q860", "Form58", "Picture1"},
                 {"Q730", "Form58", "Picture2"},
                 {"Q480", "Form47", "Picture1"}};
    for (const auto& [model, page_name, plot] : plots) {
        WindowBench bench(model);
        const QImage drawn = bench.Open(page_name).Find(plot).grab().toImage();
        EXPECT_EQ(drawn.pixelColor(4, 4).name(), QColor(192, 192, 192).name()) << model << plot;
    }
}

// Above the frame of their breakpoints: a controller's in an untitled frame of its own, a
// recorder's on the page.
TEST(LineariserPlots, StandAboveTheFramesOfTheirBreakpoints) {
    const struct {
        const char* model;
        const char* plot;
        const char* selector;  ///< In the frame of the breakpoints.
        bool framed;
    } plots[] = {{"Q740", "Picture2", "Combo2", true},
                 {"BZ630", "Picture1", "Combo1", false},
                 {"TW420A", "Picture1", "Combo1", false}};
    for (const auto& [model, plot_name, selector, framed] : plots) {
        SCOPED_TRACE(model);
        WindowBench bench(model);
        const User page = bench.Open(framed ? "Form58" : "Form40");
        const QWidget& plot = page.Find(plot_name);
        const QGroupBox* breakpoints = Frame_around(page.Find(selector));
        ASSERT_TRUE(breakpoints);
        EXPECT_FALSE(breakpoints->isAncestorOf(&plot));
        const QGroupBox* own = Frame_around(plot);
        EXPECT_EQ(own != nullptr, framed);
        if (own) {
            EXPECT_EQ(own->title(), "");
        }
        const int plot_foot = plot.mapTo(&page.window(), QPoint(0, plot.height())).y();
        EXPECT_LE(plot_foot, breakpoints->mapTo(&page.window(), QPoint(0, 0)).y());
    }
}

}  // namespace
}  // namespace quillon
