#include "pages/small/control_page.h"

#include <limits>
#include <utility>

#include "core/ui/kit.h"
#include "pages/small/control_rules.h"
#include "store/workspace.h"

namespace quillon {
namespace {

using OnOffTick = ControlPage::OnOffTick;

Row Cycle_time(const char* box, NumParam& time, const char* tick_name, const char* tick_text,
               OnOffTick& tick) {
    // Clearing gives back the cycle time that ticking replaced, within the limits, as a number.
    const Setting ticked{[&tick] { return int{tick.ticked}; },
                         [&tick, &time](int value) {
                             tick.ticked = value != 0;
                             tick.box_open = !tick.ticked;
                             tick.shows_number = !tick.ticked;
                             if (tick.ticked)
                                 tick.replaced_cycle = std::exchange(time.value, time.limlo);
                             else
                                 time.value = time.limits().Limit(tick.replaced_cycle);
                         }};
    // "On/off" stands for the low limit, except in the number that clearing the tick shows.
    const auto on_off_below = [&tick, &time] {
        return tick.shows_number ? std::numeric_limits<int>::min() : time.limlo + 1;
    };
    const auto committed = [&tick] { tick.shows_number = false; };
    return Row{Number(box, time)
                   .Unlabelled()
                   .Places(1)
                   .Word_below(on_off_below, "On/off")
                   .On_edit(committed)
                   .After_every_enter([&tick, &time] {
                       tick.shows_number = false;
                       tick.ticked = tick.ticked || Is_on_off(time);
                   })
                   .After_every_leaving(committed)
                   .Enabled_when([&tick] { return tick.box_open; }),
               Tick(tick_name, tick_text, ticked)}
        .Label(time.name);
}

void Turn_to(OnOffTick& tick, bool output_switched) {
    tick.shows_number = false;
    if (output_switched) {
        tick.ticked = tick.kept_while_unfitted;
        tick.box_open = true;
    } else {
        tick.kept_while_unfitted = tick.ticked;
        tick.ticked = false;
    }
}

}  // namespace

ControlPage::ControlPage(Workspace& workspace) : Page(workspace, "Form1", "Control Parameters") {
    auto& s = workspace.small_store();
    const NumParam& process_places = s.number_of_decimal_places;
    const auto heats_and_cools = [&] { return Heats_and_cools(s); };

    On_activate([&, this] {
        Turn_to(heat_tick_, Heat_cycle_applies(s));
        Turn_to(cool_tick_, Cool_cycle_applies(s));
    });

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
        Cycle_time("Text3", s.cycle_heat_time, "Check3D1", "On/off heat", heat_tick_)
            .Applies_when([&] { return Heat_cycle_applies(s); }),
        Cycle_time("Text4", s.cycle_cool_time, "Check3D2", "On/off cool", cool_tick_)
            .Applies_when([&] { return Cool_cycle_applies(s); }),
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
