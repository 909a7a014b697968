#include "controller/basic/setpoint_page.h"

#include "controller/basic/page_rules.h"
#include "controller/basic/template_rules.h"
#include "controller/basic/value_row.h"
#include "core/ui/kit.h"
#include "store/controller_places.h"
#include "store/workspace.h"

namespace quillon {

ControllerSetpointPage::ControllerSetpointPage(Workspace& workspace)
    : Page(workspace, "Form52", "Set point configuration") {
    Only_commits_mark_change();
    auto& s = workspace.controller_store();
    const bool has_remote_setpoint = !workspace.model().Is(ModelIndex::q740);
    const bool ramp_soak_optional = workspace.model().Is(ModelIndex::q730);

    const auto places_of = [&s](const EnumParam& source) {
        return [&] { return Follow_source_decimal_places(s, source); };
    };
    const auto master = places_of(s.process_variable_source[1]);
    const auto slave = places_of(s.process_variable_source[2]);
    const auto bias = places_of(s.ratio_bias_block_source[1]);
    const auto cascade_bias = places_of(s.ratio_bias_block_source[2]);
    constexpr int ratio = 3;

    const auto with_ratio = [&] { return Uses_ratio_and_bias(s); };
    const auto with_cascade = [&] { return Has_slave_loop(s); };
    const auto local_setpoint = [&](int number) {
        return Rows{Value_row(9 + number, s.local_setpoint_value[number]).Places(master),
                    List(QString("Combo%1").arg(number), s.local_setpoint_value_source[number])};
    };

    if (ramp_soak_optional)
        On_activate([&] { Disable_impossible_ramp_soak(s); });

    const Group limits_and_ratios{
        "",
        Value_row(1, s.setpoint_high_limit).Places(master),
        Value_row(2, s.setpoint_low_limit).Places(master),
        Value_row(3, s.slave_setpoint_high_limit).Places(slave).Applies_when(with_cascade),
        Value_row(4, s.slave_setpoint_low_limit).Places(slave).Applies_when(with_cascade),
        Value_row(5, s.ratio_high_limit).Places(ratio).Applies_when(with_ratio),
        Value_row(6, s.ratio_low_limit).Places(ratio).Applies_when(with_ratio),
        Value_row(7, s.bias_high_limit).Places(bias).Applies_when(with_ratio),
        Value_row(8, s.bias_low_limit).Places(bias).Applies_when(with_ratio),
        List("Combo9", s.remote_setpoint_fault_action)
            .Label("Remote spt default action")
            .Enabled_when(has_remote_setpoint),
        Value_row(14, s.ratio_value).Places(ratio).Applies_when(with_ratio),
        Value_row(15, s.bias_value).Places(bias).Applies_when(with_ratio),
        Value_row(16, s.cascade_ratio_value).Places(ratio).Applies_when(with_cascade),
        Value_row(17, s.cascade_bias_value).Places(cascade_bias).Applies_when(with_cascade),
        Value_row(18, s.ramp_rate).Places(master),
    };
    const Group setpoints{
        "",
        For_each(1, s.local_setpoint_value.count, local_setpoint),
        Value_row(9, s.local_setpoint_default_value)
            .Label("Local spt default value")
            .Places(master),
        List("Combo5", s.local_remote_setpoint_source).Enabled_when(has_remote_setpoint),
        List("Combo6", s.local_setpoint_source),
        List("Combo7", s.remote_setpoint_source).Enabled_when(has_remote_setpoint),
        List("Combo8", s.setpoint_tracking_enable),
        List("Combo10", s.profile.enable).Shown_when(ramp_soak_optional).Enabled_when([&] {
            return Ramp_soak_possible(s);
        }),
    };
    Lay_out(Columns{limits_and_ratios, setpoints});
}

}  // namespace quillon
