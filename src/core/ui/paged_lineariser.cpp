#include "core/ui/paged_lineariser.h"

#include "core/ui/breakpoints.h"
#include "core/ui/choices.h"
#include "core/ui/curve_plot.h"

namespace quillon {
namespace {

constexpr int rows_shown = 5;

BreakpointColumn Boxes(const PagedLineariser::Column& column) {
    return {
        .records = column.records,
        .places = 1,
        .label = [column](int breakpoint) { return column.label.arg(breakpoint); },
        .numbered_label =
            column.number_after_translation ? QString(column.label).remove("%1") : QString(),
        .box_name =
            [column](int row) {
                return QString("Text%1").arg(column.first_box + row * column.box_step);
            },
        .unit = Verbatim("%"),
    };
}

// Each entry's code is its first breakpoint.
Choices Runs_of_breakpoints(int count) {
    Choices runs;
    for (int first = 1; first <= count; first += rows_shown)
        runs.push_back({first, QString("%1 to %2").arg(first).arg(first + rows_shown - 1)});
    return runs;
}

QList<QColor> Segment_colours(bool repeated) {
    const QList<QColor> colours{Qt::darkBlue, Qt::darkGreen,   Qt::darkCyan,
                                Qt::darkRed,  Qt::darkMagenta, Qt::darkYellow,
                                Qt::green,    Qt::darkGray,    Qt::blue};
    return repeated ? colours + colours : colours;
}

}  // namespace

Rows Lineariser_editor(const PagedLineariser& lineariser) {
    const auto curve = [x = lineariser.x.records, y = lineariser.y.records,
                        colours = Segment_colours(lineariser.repeats_colours)] {
        // Both axes span 0 to 100 %, which the graph leaves unwritten.
        const Curve::Axis percent{{0, 1000}, "", "", ""};
        return Curve{percent, percent, Breakpoint_points(x, y), colours};
    };
    const auto first = std::make_shared<int>(1);
    const auto first_shown = [first] { return *first; };

    const auto plot = Curve_plot(lineariser.plot_name, curve, lineariser.plot_background);
    return Rows{
        lineariser.plot_frame == PlotFrame::own ? Element(Group{"", plot}) : Element(plot),
        Group{lineariser.title, lineariser.leading_rows,
              Selector(lineariser.selector_name, lineariser.selector_label,
                       {first_shown, [first](int breakpoint) { *first = breakpoint; }},
                       Runs_of_breakpoints(static_cast<int>(lineariser.x.records.size()))),
              Breakpoint_table(Boxes(lineariser.x), Boxes(lineariser.y), first_shown, rows_shown),
              lineariser.trailing_rows},
    };
}

}  // namespace quillon
