#include "controller/basic/templates_page.h"

#include "controller/basic/template_rules.h"
#include "core/ui/kit.h"
#include "store/workspace.h"

namespace quillon {

TemplatesPage::TemplatesPage(Workspace& workspace) : Page(workspace, "Form49", "Templates") {
    auto& s = workspace.controller_store();
    const Model& model = workspace.model();

    const auto close_action_lists = [this] {
        template_just_picked_ = false;
        action_lists_refilled_ = false;
    };
    const auto open_master_action = [this, close_action_lists] {
        close_action_lists();
        template_just_picked_ = true;
    };
    // Picking the template or output type already stored writes no defaults, but the action
    // lists that it fills again pick their actions again, which rewires heating and cooling.
    const auto repick_template = [&s, open_master_action] {
        Apply_control_action(s);
        open_master_action();
    };
    // Filled again without the enabling that a change of output type brings, both action lists
    // stay open until the page next applies it.
    const auto repick_output_type = [&s, this] {
        Apply_control_action(s);
        action_lists_refilled_ = true;
    };
    const auto action_list = [&](const char* name, EnumParam& action, auto offered, auto apply) {
        const auto rewire = [&s, apply] { apply(s); };
        return List(name, action)
            .Mapped([&s, offered] { return offered(s); })
            .On_edit(rewire)
            .On_repick(rewire);
    };

    On_activate(close_action_lists);
    On_activate([&] {
        if (workspace.full_access())
            workspace.Set_changes_made();
    });
    Before_refresh([&] { Force_variant_and_option_board(s); });

    const Group templates{
        "Templates",
        List("Combo2", s.template_application)
            .Mapped([&] { return Build_template_list(s, model); })
            .On_edit([&] { Apply_template_defaults(s); })
            .On_edit(open_master_action)
            .On_repick(repick_template),
        List("Combo3", s.control_output_type)
            .Mapped([&] { return Offer_output_types(s, model); })
            .On_edit([&] { Apply_output_type_defaults(s); })
            .On_edit(close_action_lists)
            .On_repick(repick_output_type),
        Tick("Check3D1", "", s.customised_template)
            .Label("Custom template enable")
            .On_edit(close_action_lists),
    };
    const Group actions{
        "Control action",
        action_list("Combo4", s.control_action, Build_control_action_list, Apply_control_action)
            .Enabled_when([&] {
                return action_lists_refilled_ || Control_action_applies(s, template_just_picked_);
            }),
        action_list("Combo1", s.slave_control_action, Build_slave_action_list,
                    Apply_slave_control_action)
            .Enabled_when([&] { return action_lists_refilled_ || Has_slave_loop(s); }),
    };

    // The page's buttons have a frame of their own.
    Name_ok_button("Command3D1", "Ok");
    const Group buttons{
        "", Columns{Row{Button("Command3D4", "Custom Sources").Opens("Form59").Shown_when([&] {
                            return s.customised_template.value != 0;
                        }),
                        Button("Command3D3", "Output assignments").Opens("Form65")},
                    Ok_button()}};

    Lay_out(Rows{templates, actions, Group{"Mains frequency", List("Combo12", s.mains_frequency)},
                 buttons});
}

}  // namespace quillon
