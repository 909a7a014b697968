#include "controller/profile/control_page.h"

#include "controller/profile/profile_caption.h"
#include "core/ui/kit.h"
#include "store/controller_store.h"
#include "store/workspace.h"

namespace quillon {
namespace {

Number Tenths(int number, NumParam& record, int page_step) {
    return Number(QString("Text%1").arg(number), record)
        .Places(1)
        .With_bar(QString("HScroll%1").arg(number))
        .Paging_by(page_step)
        // Only Enter commits here: leaving an untouched box is no edit.
        .Leaving_marks_no_change();
}

List Combo(int number, EnumParam& record) {
    return List(QString("Combo%1").arg(number), record);
}

Tick Enable(int number, EnumParam& record, const char* label) {
    return Tick(QString("Check3D%1").arg(number), "Enable", record).Label(label);
}

}  // namespace

ProfileControlPage::ProfileControlPage(Workspace& workspace)
    : Page(workspace, "Form67", Profile_caption(workspace.model(), "Profile Control")) {
    auto& p = workspace.controller_store().profile;
    Only_commits_mark_change();

    const Group settings{
        "",
        Combo(1, p.time_units),
        Combo(2, p.ramp_type),
        Combo(3, p.self_seek_enable),
        Combo(4, p.recovery),
        Tenths(1, p.power_down_time, 10),
        Combo(5, p.retort_action),
    };
    const Group front_panel{
        "",
        Enable(1, p.front_panel_run_hold_enable, "Front Panel Run/Hold enable"),
        Enable(2, p.front_panel_stop_key_enable, "Front Panel stop key enable"),
        Enable(3, p.front_panel_program_select_enable, "Front Panel program select enable"),
        Combo(16, p.front_panel_skip_enable),
        Combo(17, p.front_panel_time_adjustment_enable),
    };
    const Group sources{
        "",
        Combo(6, p.next_program_source),
        Combo(7, p.run_hold_source),
        Combo(8, p.run_source),
        Combo(9, p.hold_source),
        Combo(10, p.skip_forward_source),
        Combo(11, p.skip_backward_source),
        Combo(12, p.reset_source),
        Combo(13, p.end_event_reset_source),
        Combo(14, p.time_inc_source),
        Combo(15, p.time_dec_source),
        Tenths(2, p.segment_time_adjust, 1),
    };

    Lay_out(Columns{Rows{settings, front_panel}, sources});
}

}  // namespace quillon
