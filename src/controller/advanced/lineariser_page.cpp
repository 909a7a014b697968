#include "controller/advanced/lineariser_page.h"

#include "core/ui/curve_plot.h"
#include "core/ui/kit.h"
#include "core/ui/paged_lineariser.h"
#include "store/controller_store.h"
#include "store/workspace.h"

namespace quillon {

ControllerLineariserPage::ControllerLineariserPage(Workspace& workspace)
    : Page(workspace, "Form58", "Custom Lineariser") {
    Only_commits_mark_change();
    auto& s = workspace.controller_store();

    // The X and Y boxes of a lineariser take turns: "Text1", "Text2" ... or "Text11" ...
    const auto editor = [&s](int n) {
        ControllerStore::Lineariser& lineariser = s.lineariser[n];
        const int first_box = 10 * (n - 1) + 1;
        return Lineariser_editor({
            .title = QString("Lineariser %1").arg(n),
            .plot_name = QString("Picture%1").arg(n),
            .plot_background = graph_grey,
            .plot_frame = PlotFrame::own,
            .leading_rows = {List(QString("Combo%1").arg(n + 2), lineariser.source)},
            .selector_name = QString("Combo%1").arg(n),
            .selector_label = "Select breakpoints",
            .x = {lineariser.x, "Bkpt X%1", first_box, 2, true},
            .y = {lineariser.y, "Bkpt Y%1", first_box + 1, 2, true},
        });
    };

    Lay_out(Columns{editor(1), editor(2)});
}

}  // namespace quillon
