#include "controller/basic/inputs_page.h"

#include "controller/basic/input_rules.h"
#include "core/ui/kit.h"
#include "store/workspace.h"

namespace quillon {

ControllerInputsPage::ControllerInputsPage(Workspace& workspace)
    : Page(workspace, "Form50", "Analog Inputs") {
    // Unlike the family's other pages, every key typed into a box here marks a change.
    using Input = ControllerInput;
    auto& s = workspace.controller_store();

    const auto its = [this, &s](auto Input::*record) {
        return [ this, &s, record ]() -> auto& {
            return s.input[current_input_].*record;
        };
    };
    const auto when = [this, &s](bool (*holds)(const Input&)) {
        return [this, &s, holds] { return holds(s.input[current_input_]); };
    };
    const auto numbered = [this](QString pattern) {
        return [this, pattern] { return pattern.arg(current_input_); };
    };
    const auto whole_ohms = [this, &s] { return Measures_valve_position(s, current_input_); };
    const auto electrical_places = [this, &s, whole_ohms]() -> NumParam& {
        return whole_ohms() ? no_places_ : s.input[current_input_].electrical_dp;
    };
    const auto engineering_places = its(&Input::engineering_dp);

    Before_refresh([&, whole_ohms] {
        Derive_from_input_configuration(s, current_input_);
        if (whole_ohms() && workspace.full_access())
            workspace.Set_changes_made();
    });

    const Group signal{
        numbered("Input %1  -  "),
        List("Combo6", its(&Input::configuration))
            .Label(numbered("Input %1 configuration"))
            .Mapped([&] { return Controller_input_configuration_map(current_input_); })
            .Enabled_when([&] { return Input_fitted(s, current_input_); }),
        List("Combo2", its(&Input::type))
            .Label(numbered("Input %1 type"))
            .Mapped([&] { return Controller_input_type_map(current_input_); })
            .Enabled_when(when(Type_can_be_chosen)),
        List("Combo3", its(&Input::lineariser_type))
            .Label(numbered("Lineariser %1 type"))
            .Enabled_when(when(Type_can_be_chosen)),
        List("Combo5", its(&Input::lineariser_units))
            .Label(numbered("Lineariser %1 units"))
            .Enabled_when(when(Units_can_be_chosen)),
        List("Combo4", its(&Input::broken_sensor)).Label(numbered("Broken sensor drive %1")),
        Number("Text5", its(&Input::filter)).Label(numbered("Input %1 filter time")),
        Number("Text6", its(&Input::fault_detect))
            .Label(numbered("Fault detect level %1"))
            .Enabled_when(std::not_fn(when(Is_standard_signal))),
    };
    Group electrical{
        "Electrical range",
        Number("Text1", its(&Input::electrical_high))
            .Label("High")
            .Places_as_typed(electrical_places),
        Number("Text2", its(&Input::electrical_low))
            .Label("Low")
            .Places_as_typed(electrical_places),
        Places_buttons("Option3D2", electrical_places, 2)
            .Label("Electrical decimal place")
            .Offering([=](int places) { return places == 0 || !whole_ohms(); }),
    };
    electrical.Enabled_when(when(Electrical_range_can_be_chosen));
    const Group engineering{
        "Engineering range",
        Number("Text3", its(&Input::engineering_high))
            .Label("High")
            .Places_as_typed(engineering_places),
        Number("Text4", its(&Input::engineering_low))
            .Label("Low")
            .Places_as_typed(engineering_places),
        Places_buttons("Option3D1", engineering_places, 3).Label("Engineering decimal place"),
    };

    Lay_out(Rows{
        Row{Selector("Combo1", "Select Analog Input To Configure -", current_input_,
                     Numbered_choices("Analog Input %1", 1, s.input.count))},
        Columns{signal, Rows{electrical, engineering}},
    });
}

}  // namespace quillon
