#include "pages/small/pen_hardware_page.h"

#include "core/ui/busy_pointer.h"
#include "core/ui/kit.h"
#include "pages/small/two_pen_rules.h"
#include "store/workspace.h"

namespace quillon {

PenHardwarePage::PenHardwarePage(Workspace& workspace)
    : Page(workspace, "Form86", "Hardware and Operator Setup") {
    auto& s = workspace.small_store();

    // Names the parts of the entries in the list below it.
    const auto heading = [this](QStringList parts) -> Note {
        for (QString& part : parts)
            part = Translate_text(part);
        return Note(Verbatim(parts.join(" / "))).Label("");
    };
    const auto password = [](const char* name, const char* label, NumParam& record) -> Number {
        return Number(name, record).Label(label).Plain_at_refresh().Secret();
    };
    // Beside the pass codes, whose every key marks a change, a speed marks one only as it commits.
    const auto speed = [](const char* name, const char* bar, NumParam& record) -> Number {
        return Number(name, record).With_bar(bar).Paging_by(10).Marks_change_on_commit_only();
    };

    Before_refresh([&] { Apply_hardware_configuration(s); });
    // The other pages depend on the variant.
    On_ok([&] {
        const BusyPointer busy;
        workspace.Activate_all_pages();
    });

    const Group hardware{
        "",
        Options("Option3D1", s.instrument_type, {Verbatim("TO421"), Verbatim("TO422")})
            .Storing({1, 2})
            .Named({"Option3D1(1)", "Option3D1(2)"})
            .Label("Instrument Type"),
        List("Combo6", s.hardware_configuration).Mapped([&] {
            return Hardware_configurations_offered(s);
        }),
        Rows{List("Combo2", s.analog_output_function), List("Combo8", s.mains_filter)}.Enabled_when(
            [&] { return Has_custom_hardware(s); }),
    };
    const Group sources{
        "",
        heading({"Relay 1 Source", "Relay 2 Source"}),
        List("Combo1", s.relay_sources_configuration),
        heading({"Alarm Ack Source", "Chart Fast Source", "Chart Stop Source"}),
        List("Combo3", s.digital_input_functions),
    };
    const Group chart{
        "",
        speed("Text2", "HScroll1", s.normal_chart_speed).Label("Normal Chart Speed"),
        speed("Text3", "HScroll2", s.fast_chart_speed).Label("Fast Chart Speed"),
    };
    const Group passwords{
        "",
        password("Text1", "Setup password", s.setup_password),
        password("Text4", "Configuration password", s.configuration_password),
    };

    Lay_out(Rows{hardware, sources, Columns{chart, passwords}});
}

}  // namespace quillon
