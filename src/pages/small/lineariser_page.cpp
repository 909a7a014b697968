#include "pages/small/lineariser_page.h"

#include "core/numbers.h"
#include "core/ui/breakpoints.h"
#include "core/ui/curve_plot.h"
#include "core/ui/kit.h"
#include "pages/small/input_rules.h"
#include "store/workspace.h"

namespace quillon {
namespace {

constexpr int electrical_places = 2;
// An empty range is drawn as though it spanned 16.00 across, as 4 to 20 mA do, or 1000 raw
// units up.
constexpr int electrical_span_when_empty = 1600;
constexpr int engineering_span_when_empty = 1000;

Curve::Axis Axis(Limits range, int places, const char* title, int span_when_empty) {
    const auto label = [places](int raw) {
        return places == 0 ? QString::number(raw) : Format_fixed(raw, places);
    };
    return {range, label(range.low), label(range.high), title, span_when_empty};
}

}  // namespace

SmallLineariserPage::SmallLineariserPage(Workspace& workspace)
    : Page(workspace, "Form47", "custom lineariser") {
    auto& s = workspace.small_store();

    On_activate([&s, from_database = s.breakpoint_x] { Set_breakpoint_limits(s, from_database); });

    const auto breakpoints = [&](int first, int last) {
        const BreakpointColumn electrical{
            .records = s.breakpoint_x,
            .places = electrical_places,
            .label = [](int n) { return QString("Elec%1").arg(n, 2); },
            .box_name = [=](int row) { return QString("Text%1").arg(2 * (first + row) - 1); },
        };
        const BreakpointColumn engineering{
            .records = s.breakpoint_y,
            .places = [&] { return s.number_of_decimal_places.value; },
            .label = [](int n) { return QString(n < 10 ? "Eng %1 " : "Eng%1").arg(n); },
            .box_name = [=](int row) { return QString("Text%1").arg(2 * (first + row)); },
        };
        return Group{"", Breakpoint_table(electrical, engineering, first, last - first + 1)};
    };
    const auto curve = [&] {
        return Curve{
            .x = Axis(s.Electrical_range(), electrical_places, "Electrical Range",
                      electrical_span_when_empty),
            .y = Axis(s.Engineering_range(), s.number_of_decimal_places.value, "Eng Range",
                      engineering_span_when_empty),
            .points = Breakpoint_points(s.breakpoint_x, s.breakpoint_y),
        };
    };

    // The first few breakpoints stand under the graph, the rest beside it, above OK.
    Group beside = breakpoints(5, 20);
    beside.Add(Ok_button());
    Lay_out(Columns{Rows{Curve_plot("Picture1", curve, graph_grey), breakpoints(1, 4)}, beside});
}

}  // namespace quillon
