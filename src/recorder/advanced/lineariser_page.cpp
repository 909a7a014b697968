#include "recorder/advanced/lineariser_page.h"

#include "core/ui/paged_lineariser.h"

namespace quillon {

RecorderLineariserPage::RecorderLineariserPage(Workspace& workspace)
    : RecorderAdvancedPage(workspace, "Form40", "Custom Lineariser") {
    // Of the OKs of the first frame ("Command3D2") and the second ("Command3D1"), only the last
    // frame's stands: the BZ630 hides the first frame's.
    const int linearisers = Is_tw420() ? 1 : 2;
    Name_ok_button(linearisers == 1 ? "Command3D2" : "Command3D1", Verbatim("Ok"));
    const auto editor = [this, linearisers](int n) {
        const int first_box = 20 * (n - 1) + 1;
        return Lineariser_editor({
            .title = Verbatim(QString("Custom Lineariser %1").arg(n)),
            .plot_name = QString("Picture%1").arg(n),
            .selector_name = QString("Combo%1").arg(n),
            .selector_label = "Select group :-",
            .x = {store_.cl_bpx[n], "X %1", first_box},
            .y = {store_.cl_bpy[n], "Y %1", first_box + 10},
            .repeats_colours = n == 2,
            .trailing_rows = n == linearisers ? Elements{Ok_button()} : Elements{},
        });
    };

    Lay_out(Columns{For_each(1, linearisers, editor)});
}

}  // namespace quillon
