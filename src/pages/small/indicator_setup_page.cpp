#include "pages/small/indicator_setup_page.h"

#include "core/ui/kit.h"
#include "pages/small/input_rules.h"
#include "store/workspace.h"

namespace quillon {
namespace {

struct Headings {
    const char* displays;
    const char* controls;
};

constexpr Headings level_headings{"Max/min         Average            Volume",
                                  "Maths Reset Enable"};
constexpr Headings totaliser_headings{"Max/min      Average      Preset/predetermined",
                                      "Stop/go      Reset        Maths reset"};

}  // namespace

IndicatorSetupPage::IndicatorSetupPage(Workspace& workspace)
    : Page(workspace, "Form20", "Operator setup") {
    auto& s = workspace.small_store();
    const Model& model = workspace.model();
    const Headings& headings = Measures_level(model) ? level_headings : totaliser_headings;

    Lay_out(Rows{
        Group{"Operator level", Note(headings.displays).Label(""),
              List("Combo1", s.operator_level_frame_enable).Label("Displays"),
              Note(headings.controls).Label(""),
              List("Combo2", s.operator_level_control_enable).Label("Controls")},
        Group{"Digital input", List("Combo3", s.digital_input_functions).Label("Function")},
        Group{"Passwords", Number("Text1", s.setup_password).Label("Setup password").Secret(),
              Number("Text2", s.configuration_password)
                  .Label("Config password")
                  .Secret()
                  .Shown_when(!model.Is(ModelIndex::q470))},
    });
}

}  // namespace quillon
