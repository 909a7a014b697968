#include "pages/small/profile_page.h"

#include "core/ui/kit.h"
#include "pages/small/ramp_soak_diagram.h"
#include "pages/small/setpoint_rules.h"
#include "store/workspace.h"

namespace quillon {

SmallProfilePage::SmallProfilePage(Workspace& workspace) : Page(workspace, "Form19", "Profile") {
    auto& s = workspace.small_store();
    const auto in_minutes = [&] { return s.setpoint_types.Is(SetpointType::profile_in_minutes); };
    const auto value = [&](const char* name, const char* label, NumParam& record) -> Number {
        return Number(name, record).Label(label).Places(s.number_of_decimal_places);
    };
    const auto ramp_rate = [&](const char* name, NumParam& record) -> Number {
        return Number(name, record)
            .Label("Ramp rate")
            .Places([&] { return Ramp_rate_places(s); })
            .Unit([=] { return in_minutes() ? "/minute" : "/hour"; });
    };
    const auto soak_time = [&](const char* name, NumParam& record) -> Number {
        return Number(name, record).Label("Soak time").Places(1).Unit([=] {
            return in_minutes() ? "Minutes" : "Hours";
        });
    };

    On_activate([&] { Apply_profile_limits(s); });

    const Custom<RampSoakDiagram> diagram("Panel3D2", [&, this](RampSoakDiagram& view) {
        view.Show_profile(Profile_corners(s), Translate_text("Segment"));
    });
    const Columns segments{
        Group{"Segment 1", value("text1", "Start Value", s.segment_1_start_value),
              value("Text2", "End Value", s.segment_1_end_value),
              ramp_rate("Text3", s.segment_1_ramp_rate)},
        Group{"Segment 2", value("Text7", "Soak Value", s.segment_1_end_value).Read_only(),
              soak_time("Text8", s.segment_2_soak_time)},
        Group{"Segment 3", value("Text4", "Start Value", s.segment_1_end_value).Read_only(),
              value("Text5", "End Value", s.segment_3_end_value),
              ramp_rate("Text6", s.segment_3_ramp_rate)},
        Group{"Segment 4", value("Text9", "Soak value", s.segment_3_end_value).Read_only(),
              soak_time("Text10", s.segment_4_soak_time)},
    };
    const Group control{
        "Control",
        Row{List("Combo1", s.self_seeking_setpoint_enable).Unlabelled()}.Label(
            "Self - seeking setpoint"),
        Table{Row{Number("Text11", s.repeats)
                      .Unlabelled()
                      .Word_at_high_limit("Infinite")
                      .Enabled_when([&] { return s.repeats.value < s.repeats.limhi; }),
                  Tick("Check3D1", "Infinite", At_high_limit(s.repeats, infinite_repeats))}}
            .Label("Repeats"),
        value("Text12", "Guaranteed ramp/soak hysteresis value", s.guaranteed_ramp_soak_hysteresis)
            .Word_at(0, "Off")
            .Words_after_commit(),
    };

    Lay_out(Rows{diagram, segments, control});
}

}  // namespace quillon
