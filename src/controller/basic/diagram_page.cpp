#include "controller/basic/diagram_page.h"

#include "controller/basic/diagram_view.h"
#include "core/ui/kit.h"
#include "store/workspace.h"

namespace quillon {

DiagramPage::DiagramPage(Workspace& workspace) : Page(workspace, "Form64", Verbatim("Form64")) {
    Name_ok_button("Command3D2");
    Close_on_ok();
    Lay_out(Custom<DiagramView>("Picture1", [&](DiagramView& view) {
        view.Show_diagram(Block_diagram_of(workspace.controller_store()), workspace.folders());
    }));
}

}  // namespace quillon
