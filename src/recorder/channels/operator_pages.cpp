#include "recorder/channels/operator_pages.h"

#include "recorder/fields.h"
#include "store/recorder_codes.h"

namespace quillon {
namespace {

Number Pass_code(RecorderStore& store, int level, const char* label) {
    return Number(QString("Text%1").arg(level), store.password[level])
        .Label(label)
        .Plain_at_refresh()
        .Max_length(4)
        .Secret();
}

Tick Enable_box(const char* name, const char* label, EnumParam& record) {
    return Tick(name, "Enable", record).Label(label);
}

List Language_list(RecorderStore& store) {
    return List("Combo1", store.user_language).Label("User language");
}

}  // namespace

RecorderOperatorPage::RecorderOperatorPage(Workspace& workspace)
    : Page(workspace, "Form32", "Operator Setup") {
    auto& s = workspace.recorder_store();

    Lay_out(Rows{
        Group{"", Text("Text4", s.operator_message).Label("Operator message").Max_length(20),
              Fitted_list("Combo2", s.operator_message_source, workspace, Digital_source_map)
                  .Label("Operator message source"),
              Tick("Check3D1", "Operator printing enable", s.operator_message_enable)
                  .Label("")
                  .Marks_change_on_leaving()},
        Group{"", Pass_code(s, 1, "Level 1 security code"),
              Pass_code(s, 2, "Level 2 security code"), Pass_code(s, 3, "Configuration code")},
        // A BX630 has no such pages, but keeps their frame.
        Group{"", Rows{Enable_box("Check3D2", "View Signals page enable", s.view_signals_page),
                       Enable_box("Check3D3", "Process Review enable", s.process_review_page),
                       Enable_box("Check3D4", "Print messages page enable", s.print_messages_page)}
                      .Shown_when(workspace.model().Is(ModelIndex::bz630))}
            .Kept_when_empty(),
        Group{"", Language_list(s), Ok_button()},
    });
}

OperatingLevelPage::OperatingLevelPage(Workspace& workspace)
    : Page(workspace, "Form83", "Operating Level Contents") {
    auto& s = workspace.recorder_store();

    Lay_out(Rows{
        Group{"", Options("SSOption1", s.operating_level_complexity, {"Basic", "Advanced"})
                      .Label("Operator Type")},
        Group{"", Enable_box("Check3D2", "Signal page enable", s.view_signals_page),
              Enable_box("Check3D3", "Cue/Review enable", s.process_review_page),
              Enable_box("Check3D4", "Speed adjust enable", s.chart_speed_select_enable)}
            .Enabled_when([&] { return !s.operating_level_complexity.Is(OperatorType::basic); }),
        Group{"", Language_list(s), Ok_button()},
    });
}

SecurityAccessPage::SecurityAccessPage(Workspace& workspace)
    : Page(workspace, "Form82", "Security Access") {
    auto& s = workspace.recorder_store();
    // A TW420B has two levels, and keeps the code of its second where a TW420A keeps its third.
    const bool three_levels = workspace.model().recorder_variant == RecorderVariant::a;

    Lay_out(Group{
        "",
        Pass_code(s, 1, "Access 1 security code"),
        Pass_code(s, 2, "Access 2 security code").Shown_when(three_levels),
        Pass_code(s, 3, three_levels ? "Access 3 security code" : "Access 2 security code"),
    });
}

RecorderLanguagePage::RecorderLanguagePage(Workspace& workspace)
    : Page(workspace, "Form84", "Language Configuration") {
    Lay_out(Group{"", Language_list(workspace.recorder_store())});
}

}  // namespace quillon
