#include "pages/small/control_page.h"

#include "core/ui/kit.h"
#include "pages/small/control_rules.h"
#include "store/workspace.h"

namespace quillon {
namespace {

Row Cycle_time(const char* box, NumParam& time, const char* tick, const char* tick_text) {
    return Row{Number(box, time).Unlabelled().Places(1).Word_at_low_limit("On/off").Enabled_when(
                   [&] { return !Is_on_off(time); }),
               Tick(tick, tick_text, At_low_limit(time))}
        .Label(time.name);
}

}  // namespace

ControlPage::ControlPage(Workspace& workspace) : Page(workspace, "Form1", "Control Parameters") {
    auto& s = workspace.small_store();
    const NumParam& process_places = s.number_of_decimal_places;
    const auto heats_and_cools = [&] { return Heats_and_cools(s); };

    const Group pid{
        "PID settings",
        Number("Text6", s.proportional_band_heat).Places(1),
        Number("Text7", s.proportional_band_cool).Places(1).Applies_when(heats_and_cools),
        Number("Text9", s.integral_time).Word_at_low_limit("Off").Word_at_high_limit("Off"),
        Number("Text10", s.manual_reset_value).Places(1),
        Number("Text11", s.derivative_action_time).Places(1).Word_at_low_limit("Off"),
    };
    const Group limits{
        "Limits",
        Number("Text1", s.output_heat_limit).Places(1),
        Number("Text2", s.output_cool_limit).Places(1).Applies_when(heats_and_cools),
    };
    const Group switched_outputs{
        "Relay/Logic outputs",
        Cycle_time("Text3", s.cycle_heat_time, "Check3D1", "On/off heat").Applies_when([&] {
            return Heat_cycle_applies(s);
        }),
        Cycle_time("Text4", s.cycle_cool_time, "Check3D2", "On/off cool").Applies_when([&] {
            return Cool_cycle_applies(s);
        }),
        Number("Text5", s.on_off_hysteresis).Places(process_places).Applies_when([&] {
            return On_off_hysteresis_applies(s);
        }),
    };
    const Group action{
        "Action and overlap",
        List("Combo1", s.control_action).Label("Control action heat (cool)"),
        Number("Text8", s.heat_cool_overlap).Places(1).Applies_when(heats_and_cools),
    };
    Group valve{
        "Motorised valve",
        Number("Text13", s.regulator_travel_time),
        Number("Text14", s.deadband).Places(process_places),
    };
    valve.Shown_when([&] { return Valve_board_fitted(s, workspace.model()); });

    Name_ok_button("Command3D2");
    Lay_out(Columns{Rows{pid, limits}, Rows{switched_outputs, action, valve}},
            {Button("Command3D1", "Setup Hardware").Opens("Form4")});
}

}  // namespace quillon
