#include "pages/small/setpoints_page.h"

#include "core/ui/kit.h"
#include "pages/small/setpoint_rules.h"
#include "store/workspace.h"

namespace quillon {

SmallSetpointsPage::SmallSetpointsPage(Workspace& workspace)
    : Page(workspace, "Form7", "Setpoints") {
    auto& s = workspace.small_store();
    const auto value = [&](const QString& name, NumParam& record) -> Number {
        return Number(name, record).Places(s.number_of_decimal_places);
    };
    const auto is_fixed = [&] { return s.setpoint_types.Is(SetpointType::fixed); };

    Before_refresh([&] { Apply_setpoint_limits(s); });

    Group local{
        "Local setpoint",
        List("Combo2", s.local_setpoint_tracking)
            .Label("Tracking")
            .Applies_when(std::not_fn(is_fixed)),
        value("Text3", s.local_setpoint_value).Label("Value"),
    };
    local.Enabled_when(std::not_fn(is_fixed));
    Group remote{
        "Remote setpoint",
        Number("Text9", s.remote_setpoint_ratio).Places(3),
        value("Text10", s.remote_setpoint_bias),
    };
    remote.Applies_when([&] { return Is_remote(s.setpoint_types.As<SetpointType>()); });
    Group fixed{
        "Fixed setpoints",
        Table{Row{value("Text4", s.fixed_setpoint[1]), value("Text5", s.fixed_setpoint[2])},
              Row{value("Text6", s.fixed_setpoint[3]), value("Text7", s.fixed_setpoint[4])}},
    };
    fixed.Applies_when(is_fixed);
    const Group limits{
        "Limits/rate",
        value("Text2", s.setpoint_high_limit),
        value("Text1", s.setpoint_low_limit),
        value("Text8", s.ramping_setpoint_rate).Word_at_low_limit(Verbatim("off")),
    };

    Lay_out(Rows{Row{List("Combo1", s.setpoint_types).Offering([&](int code) {
                     return Offers_setpoint_type(s, SetpointType{code});
                 })},
                 Columns{Rows{local, fixed}, Rows{remote, limits}}},
            {Button("Command3D2", "Profile Setup").Opens("Form19")});
}

}  // namespace quillon
