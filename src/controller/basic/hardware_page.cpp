#include "controller/basic/hardware_page.h"

#include "controller/basic/page_rules.h"
#include "core/ui/kit.h"
#include "store/workspace.h"

namespace quillon {

ControllerHardwarePage::ControllerHardwarePage(Workspace& workspace)
    : Page(workspace, "Form57", "Hardware Configuration") {
    auto& s = workspace.controller_store();

    // No file holds the variant, so choosing it is no change.
    const Setting variant([&] { return s.advanced_configuration; },
                          [&](int advanced) { s.advanced_configuration = advanced != 0; });

    On_ok([&] { workspace.Reload_page("Form49"); });
    Lay_out(Rows{
        Group{"", Note(Verbatim([&] { return Controller_product_code(s); }))
                      .Named("Label1")
                      .Bold()
                      .Label("Product code")},
        Group{"",
              Options("Option3D1", variant,
                      {"Q861 basic configuration", "Q865 advanced configuration"})
                  .Label("Select instrument type")
                  .Vertical()
                  .Selects()
                  .Enabled_when(workspace.full_access()),
              List("Combo1", s.option_board_type)},
        // Users know this page with an empty frame between its choices and OK.
        Group{""}.Kept_when_empty(),
        Group{"", Ok_button()},
    });
}

}  // namespace quillon
