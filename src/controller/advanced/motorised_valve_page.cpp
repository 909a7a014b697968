#include "controller/advanced/motorised_valve_page.h"

#include "controller/advanced/valve_rules.h"
#include "controller/basic/value_row.h"
#include "core/ui/kit.h"
#include "store/workspace.h"

namespace quillon {

MotorisedValvePage::MotorisedValvePage(Workspace& workspace)
    : Page(workspace, "Form66", "Motorised Valve Configuration") {
    auto& s = workspace.controller_store();
    const auto fitted = [&s] { return Valve_fitted(s); };
    const auto has_feedback = [&s] { return Valve_has_feedback(s); };

    Only_commits_mark_change();
    Name_ok_button("Command3D1(0)");
    Lay_out(Rows{
        Group{"",
              Value_row(1, s.valve_travel_time)
                  .Label("Motorised valve travel time")
                  .Enabled_when(fitted),
              Value_row(2, s.valve_deadband)
                  .Label("Motorised valve deadband")
                  .Places([&s] { return Valve_deadband_places(s); })
                  .Limited_to([&s] { return Valve_deadband_limits(s); })
                  .Applies_when(fitted)},
        Group{"",
              Value_row(3, s.valve_ratio)
                  .Label("Motorised valve ratio")
                  .Places(2)
                  .Enabled_when(has_feedback),
              Value_row(4, s.valve_bias)
                  .Label("Motorised valve bias")
                  .Places(1)
                  .Enabled_when(has_feedback)},
        Group{"", Ok_button()},
    });
}

}  // namespace quillon
