#include "controller/basic/operator_page.h"

#include <utility>

#include "controller/basic/page_rules.h"
#include "core/ui/kit.h"
#include "store/workspace.h"

namespace quillon {

ControllerOperatorPage::ControllerOperatorPage(Workspace& workspace)
    : Page(workspace, "Form54", "Operator configuration") {
    Only_commits_mark_change();
    auto& s = workspace.controller_store();
    const Model& model = workspace.model();
    const bool is_q740 = model.Is(ModelIndex::q740);

    const Group codes{
        "",
        Number("Text1", s.auto_tune_password).Secret(),
        Number("Text2", s.setup_password).Secret(),
        Number("Text3", s.configuration_password).Secret(),
        Rows{Number("Text4", s.profile.operator_code).Secret(),
             Number("Text5", s.profile.config_code).Secret()}
            .Shown_when([&] { return Profile_codes_apply(s, model); }),
    };
    // A display button that the page turns on to show a choice counts as picked, and so marks a
    // change: the choices of a configuration loaded since the user last saw the page mark one
    // when the user turns to it.
    const auto choices_now = [&s] {
        return DisplayChoices{s.operator_ratio_display_enable.value,
                              s.operator_bias_display_enable.value};
    };
    // A choice is stored as the index of its button, "No" or "Yes".
    constexpr int display_buttons = 2;
    const auto turns_a_button = [](int seen, int now) {
        return now != seen && now >= 0 && now < display_buttons;
    };
    On_load([this] { loading_ = true; });
    On_activate([this, &workspace, choices_now, turns_a_button] {
        if (std::exchange(loading_, false))
            return;
        const DisplayChoices now = choices_now();
        if (choices_seen_ && workspace.full_access() &&
            (turns_a_button(choices_seen_->ratio, now.ratio) ||
             turns_a_button(choices_seen_->bias, now.bias)))
            workspace.Set_changes_made();
        choices_seen_ = now;
    });
    const auto seen = [this, choices_now] { choices_seen_ = choices_now(); };

    // The bargraph's frame stands empty on the Q860.
    const Rows display{
        Group{"", Options("Option3D2", s.operator_ratio_display_enable, {"No", "Yes"})
                      .Label("Operator ratio display")
                      .On_edit(seen)},
        Group{"", Options("Option3D1", s.operator_bias_display_enable, {"No", "Yes"})
                      .Label("Operator bias display")
                      .On_edit(seen)},
        Group{"", Number("Text6", s.bargraph_increment).Shown_when(!model.Is(ModelIndex::q860))}
            .Kept_when_empty(),
    };

    List local_remote("Combo1",
                      is_q740 ? s.operator_local_cascade_display : s.front_panel_loc_rem_enable);
    // A template that offers no map leaves the last one.
    if (!is_q740) {
        local_remote.Mapped([&] {
            if (auto functions = Build_loc_rem_key_map(s); !functions.empty())
                loc_rem_key_map_ = std::move(functions);
            return loc_rem_key_map_;
        });
    }
    const Group keys{
        "",
        Tick("Check3D1", "Enabled", s.front_panel_auto_man_enable).Label("Auto/manual key enable"),
        Tick("Check3D3", "Enabled", s.front_panel_alarm_ack_enable)
            .Label("Alarm acknd key enable")
            .Shown_when(!is_q740),
        Tick("Check3D4", "Enabled", s.setpoint_adjust_enable).Label("Set point adjust enable"),
        local_remote.Locked_when([&] { return !Loc_rem_key_applies(s); }).Dimmed_when([&] {
            return s.template_application.Is(ControlTemplate::profile_cascade);
        }),
        Ok_button(),
    };

    Lay_out(Rows{Columns{codes, display}, keys});
}

}  // namespace quillon
