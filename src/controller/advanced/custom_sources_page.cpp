#include "controller/advanced/custom_sources_page.h"

#include "controller/advanced/custom_sources_rules.h"
#include "core/ui/kit.h"
#include "store/controller_store.h"
#include "store/workspace.h"

namespace quillon {

CustomSourcesPage::CustomSourcesPage(Workspace& workspace)
    : Page(workspace, "Form59", "Custom Sources") {
    auto& s = workspace.controller_store();
    const Model& model = workspace.model();

    const auto source_list = [&](CustomSource source, const char* label = nullptr) {
        List list(QString("Combo%1").arg(static_cast<int>(source) + 1),
                  Custom_source_record(s, source));
        if (label)
            list.Label(label);
        return list.Enabled_when([&s, source] { return Custom_source_applies(s, source); })
            .Shown_when([&model, source] { return Custom_source_offered(model, source); });
    };

    // Ratio and bias, then the loops, then set points and feedforward, a line apart; the
    // position feedback stands apart from the set points too.
    using enum CustomSource;
    const Rows left{
        source_list(ratio_1),
        source_list(bias_1),
        source_list(ratio_bias_block_1, "R/b block 1 source"),
        Note(),
        source_list(process_variable_1, "Process variable 1"),
        source_list(process_variable_2, "Process variable 2"),
        Note(),
        source_list(remote_setpoint_1),
        source_list(cascade_setpoint),
        Note(),
        source_list(position_feedback),
    };
    const Rows right{
        source_list(ratio_2),
        source_list(bias_2),
        source_list(ratio_bias_block_2, "R/b block 2 source"),
        Note(),
        source_list(control_output_1, "Control o/p 1 (heat)"),
        source_list(control_output_2, "Control o/p 2 (cool)"),
        Note(),
        source_list(feed_forward_input, "Feedforward i/p src"),
        source_list(feed_forward_disturbance, "Ff disturbance src"),
        source_list(feed_forward_type),
    };

    Close_on_ok();
    Lay_out(Rows{Group{"", Columns{left, right}}, Group{"", Ok_button()}});
}

}  // namespace quillon
