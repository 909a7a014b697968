#include "pages/small/controller_setup_page.h"

#include "core/ui/kit.h"
#include "pages/small/operator_rules.h"
#include "store/workspace.h"

namespace quillon {
namespace {

// At "Last" the box is greyed, unless `workable_at_last` holds.
Number Output(const char* name, NumParam& output, Caption last = "Last",
              Condition workable_at_last = false) {
    return Number(name, output)
        .Unlabelled()
        .Places(1)
        .Word_at_high_limit(std::move(last))
        .Enabled_when([&output, workable_at_last] {
            return output.value < output.limhi || workable_at_last();
        });
}

Tick Last_tick(const char* name, NumParam& output) {
    return {name, "Last", At_high_limit(output, last_output_sentinel)};
}

}  // namespace

ControllerSetupPage::ControllerSetupPage(Workspace& workspace)
    : Page(workspace, "Form9", "Operator Setup") {
    auto& s = workspace.small_store();
    const EnumParam& setting = s.power_failure_settings;
    NumParam& startup_output = s.power_failure_output;

    On_activate([this] {
        chose_last_output_ = false;
        output_follows_mode_ = true;
    });
    Before_refresh([&] { Derive_power_failure_mode(s); });

    // After a choice of one of the two "last" settings the box says so, whatever it holds.
    const auto last_below = [&, this] {
        return chose_last_output_ ? startup_output.limhi : startup_output.limlo;
    };
    const Caption last_word = Verbatim(
        [&, this] { return chose_last_output_ ? QString("last") : Translate_text("Last"); });
    // A pick of a setting or mode lets the start-up mode decide; using the box or its tick greys
    // it again at "Last".
    const auto follow_mode = [this] { output_follows_mode_ = true; };
    const auto show_last = [this] { output_follows_mode_ = false; };
    const Number startup_box =
        Output("Text3", startup_output, last_word, [this] { return output_follows_mode_; })
            .Word_below(last_below, Verbatim("last"))
            .On_edit(show_last)
            .After_every_enter(show_last)
            .After_every_leaving(show_last);
    const char* const auto_output = "Auto output";
    const Group power_failure{
        "Power Failure",
        List("Combo1", s.power_failure_settings).On_edit([&, this] {
            chose_last_output_ = setting.Is(PowerFailure::last_mode, PowerFailure::last_output);
            output_follows_mode_ = true;
        }),
        List("Combo5", s.power_failure_mode)
            .Label("Startup mode")
            .Enabled_when([&] { return setting.Is(PowerFailure::custom); })
            .On_edit(follow_mode),
        Group{"Manual output",
              Row{startup_box, Last_tick("Check3D2", startup_output).On_edit(show_last)}.Label(
                  "Startup output")}
            .Enabled_when([&] { return Startup_output_applies(s); }),
        Group{auto_output, List("Combo6", s.auto_state).Captioned_by(auto_output)}.Enabled_when(
            [&] { return Auto_state_applies(s); }),
    };
    const Group functions{
        "Operator Functions",
        List("Combo2", s.operator_functions_control),
        List("Combo3", s.operator_functions_setpoints),
    };
    const Group passwords{
        "Passwords",
        Number("Text1", s.auto_tune_password).Secret(),
        Number("Text4", s.setup_password).Secret(),
    };
    const Group miscellaneous{
        "Miscellaneous",
        Row{Output("Text2", s.configured_output), Last_tick("Check3D1", s.configured_output)}.Label(
            s.configured_output.name),
        List("Combo4", s.digital_input_functions),
    };

    Lay_out(Columns{power_failure, Rows{functions, passwords, miscellaneous}});
}

}  // namespace quillon
