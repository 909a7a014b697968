#include "controller/basic/control_page.h"

#include "controller/basic/page_rules.h"
#include "controller/basic/template_rules.h"
#include "controller/basic/value_row.h"
#include "core/ui/kit.h"
#include "store/workspace.h"

namespace quillon {
namespace {

constexpr int last_output = 1101;

Number Fixed_output(int row, NumParam& output) {
    return Value_row(row, output)
        .Places(1)
        .Word_at(last_output, Verbatim("Last"))
        .Words_when_the_bar_moves();
}

}  // namespace

ControllerControlPage::ControllerControlPage(Workspace& workspace)
    : Page(workspace, "Form53", "Control configuration") {
    Only_commits_mark_change();
    auto& s = workspace.controller_store();
    const auto limit = [&s](int row, NumParam& record, auto applies) {
        return Value_row(row, record).Places(1).Applies_when([&s, applies] { return applies(s); });
    };

    const Rows power_failure{
        List("Combo1", s.power_fail_recovery_mode).Label("Power fail recovery mode"),
        Value_row(1, s.power_fail_recovery_time).Label("Power fail recovery time"),
    };
    const Rows input_failure{
        List("Combo2", s.pv_fail_action),
        Fixed_output(2, s.pv_fail_default_output).Label("Pv fail default o/p"),
    };
    const Group limits{
        "",
        limit(3, s.output_high_limit, std::not_fn(Heats_and_cools)),
        limit(4, s.output_low_limit, std::not_fn(Heats_and_cools)),
        limit(5, s.output_1_high_limit, Output_1_limit_applies),
        limit(6, s.output_2_high_limit, Output_2_high_limit_applies),
        limit(11, s.output_2_low_limit, Output_2_low_limit_applies),
        Value_row(7, s.output_slew_rate)
            .Places(2)
            .Word_at(0, Verbatim("off"))
            .Words_when_the_bar_moves(),
        List("Combo3", s.slew_rate_disable_source),
        List("Combo8", s.slew_rate_function).Label("Slew rate function"),
    };
    const Group modes{
        "",
        Fixed_output(8, s.configured_output[1]),
        List("Combo4", s.manual_mode_selection_source[1]).Label("Man 1 mode source"),
        Fixed_output(9, s.configured_output[2]),
        List("Combo5", s.manual_mode_selection_source[2]).Label("Man 2 mode source"),
        Fixed_output(10, s.configured_output[3]),
        List("Combo6", s.auto_manual_selection_source).Label("Auto/manual sel source"),
        List("Combo7", s.auto_mode_selection_source).Label("Auto selection source"),
    };

    Lay_out(Rows{
        Group{"", Columns{power_failure, input_failure}},
        Columns{limits, modes},
        Group{"",
              Columns{Row{Button("Command3D2", "Tune parameters").Opens("Form56")}, Ok_button()}},
    });
}

}  // namespace quillon
