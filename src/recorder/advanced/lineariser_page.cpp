#include "recorder/advanced/lineariser_page.h"

#include "core/ui/paged_lineariser.h"

namespace quillon {

RecorderLineariserPage::RecorderLineariserPage(Workspace& workspace)
    : RecorderAdvancedPage(workspace, "Form40", "Custom Lineariser") {
    Name_ok_button("Command3D2", Verbatim("Ok"));
    const auto editor = [this](int n) {
        const int first_box = 20 * (n - 1) + 1;
        Group frame = Lineariser_editor({
            .title = Verbatim(QString("Custom Lineariser %1").arg(n)),
            .plot_name = QString("Picture%1").arg(n),
            .selector_name = QString("Combo%1").arg(n),
            .selector_label = "Select group :-",
            .x = {store_.cl_bpx[n], "X %1", first_box},
            .y = {store_.cl_bpy[n], "Y %1", first_box + 10},
            .repeats_colours = n == 2,
        });
        // Each lineariser's frame has an OK of its own.
        frame.Add(n == 1 ? Ok_button() : Ok_button("Command3D1"));
        return frame;
    };

    Lay_out(Columns{For_each(1, Is_tw420() ? 1 : 2, editor)});
}

}  // namespace quillon
