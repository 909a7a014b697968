#include "controller/basic/tuning_page.h"

#include "controller/basic/page_rules.h"
#include "controller/basic/template_rules.h"
#include "controller/basic/value_row.h"
#include "core/ui/kit.h"
#include "store/controller_places.h"
#include "store/workspace.h"

namespace quillon {
namespace {

constexpr int shortest_cycle = 10;

Number Tenths(int row, Ref<NumParam> record) {
    return Value_row(row, std::move(record)).Places(1);
}

Number Cycle_time(int row, NumParam& time) {
    return Tenths(row, time).Word_below(shortest_cycle, Verbatim("on/off"));
}

/// A term that does nothing at 0.
Number Optional_term(int row, Ref<NumParam> record) {
    return Value_row(row, std::move(record)).Word_below(1, Verbatim("off"));
}

}  // namespace

TuningPage::TuningPage(Workspace& workspace) : Page(workspace, "Form56", "Tune parameters") {
    Only_commits_mark_change();
    auto& s = workspace.controller_store();
    const NumParam& input_places = s.input[1].engineering_dp;
    auto& band = s.proportional_band;
    auto& integral = s.integral_action_time;

    const auto cascade = [&] { return Has_slave_loop(s); };
    const auto single_loop = std::not_fn(cascade);
    const auto feedforward = [&] { return Uses_feedforward(s); };
    const auto heats_and_cools = [&] { return Heats_and_cools(s); };
    // A cascade's slave loop takes the rows of the second set of terms.
    const auto second = [cascade](NumParam& own, NumParam& slave) {
        return [&, cascade]() -> NumParam& { return cascade() ? slave : own; };
    };
    const auto selecting_signal = [&](int number) {
        return List(QString("Combo%1").arg(number), s.tune_parameter[number]);
    };

    Before_refresh([&] { Hold_output_2_start(s); });

    const Group bands_and_times{
        "",
        Cycle_time(1, s.cycle_time[1]),
        Cycle_time(2, s.cycle_time[2]),
        Value_row(3, s.on_off_hysteresis[1]).Label("On/off hysteresis 1").Places(input_places),
        Value_row(4, s.on_off_hysteresis[2]).Label("On/off hysteresis 2").Places(input_places),
        Tenths(5, band[1]),
        Tenths(6, second(band[2], s.slave_proportional_band)).Label(band[2].name),
        Tenths(7, band[3]).Applies_when(single_loop),
        Tenths(8, band[4]).Applies_when(single_loop),
        Optional_term(9, integral[1]),
        Optional_term(10, second(integral[2], s.slave_integral_action_time))
            .Label(integral[2].name),
        Optional_term(11, integral[3]).Applies_when(single_loop),
        Optional_term(12, integral[4]).Applies_when(single_loop),
    };
    const Group other_terms{
        "",
        Optional_term(13, s.derivative_action_time).Label("Deriv action time 1").Places(1),
        Optional_term(14, s.slave_derivative_action_time)
            .Label("Slave derivative time")
            .Places(1)
            .Applies_when(cascade),
        Tenths(22, s.approach_band).Label("Approach Band 1").Paging_by(1),
        // Only Enter commits the slave's approach band, so leaving it unedited is no change.
        Tenths(23, s.slave_approach_band)
            .Label("Slave approach band")
            .Paging_by(1)
            .Leaving_marks_no_change()
            .Applies_when(cascade),
        Tenths(15, s.manual_reset_value),
        Tenths(21, s.slave_manual_reset_value)
            .Label("Slave manual reset")
            .Paging_by(1)
            .Applies_when(cascade),
        Optional_term(16, s.feed_forward_gain).Places(2).Applies_when(feedforward),
        Tenths(17, s.feed_forward_bias).Applies_when(feedforward),
        Optional_term(18, s.control_deadband).Places([&] {
            return Follow_source_decimal_places(s, s.process_variable_source[1]);
        }),
        Tenths(19, s.heat_cool_output_start[1])
            .Label("Heat/cool 1 start")
            .Applies_when(heats_and_cools),
        Tenths(20, s.heat_cool_output_start[2])
            .Label("Heat/cool 2 start")
            .Limited_to([&] { return Output_2_start_limits(s); })
            .Applies_when(heats_and_cools),
    };
    const Columns selecting_signals{Rows{For_each(1, 2, selecting_signal)},
                                    Rows{For_each(3, 4, selecting_signal)}};

    Lay_out(Rows{Columns{bands_and_times, other_terms}, Group{"", selecting_signals, Ok_button()}});
}

}  // namespace quillon
