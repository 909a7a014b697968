#include "controller/basic/diagram_page.h"

#include <utility>

#include "controller/basic/diagram_view.h"
#include "core/ui/kit.h"
#include "store/workspace.h"

namespace quillon {

DiagramPage::DiagramPage(Workspace& workspace) : Page(workspace, "Form64", Verbatim("Form64")) {
    Name_ok_button("Command3D2");
    Close_on_ok();

    // A single loop's labels are the texts that the Custom Sources page shows, and opening the
    // diagram leaves that page unloaded, also when the user had it open: its records stay as
    // they are, and its next opening starts afresh.
    On_activate([this, &workspace] {
        if (std::exchange(opening_, false) &&
            Block_diagram_of(workspace.controller_store()).reads_custom_sources)
            workspace.Close_page("Form59");
    });
    Lay_out(Custom<DiagramView>("Picture1", [&](DiagramView& view) {
        view.Show_diagram(Block_diagram_of(workspace.controller_store()), workspace.folders());
    }));
}

}  // namespace quillon
