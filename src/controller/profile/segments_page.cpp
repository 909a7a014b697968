#include "controller/profile/segments_page.h"

#include "controller/profile/profile_caption.h"
#include "controller/profile/profile_rules.h"
#include "core/ui/kit.h"
#include "store/controller_places.h"
#include "store/workspace.h"

namespace quillon {
namespace {

constexpr const char* hysteresis_heading = "Guaranteed Hysteresis";

const char* Kind_label(SegmentKind kind) {
    switch (kind) {
        case SegmentKind::soak_time:
            return "Soak Time";
        case SegmentKind::ramp_time:
            return "Ramp Time";
        case SegmentKind::ramp_rate:
            return "Ramp Rate";
    }
    return "";
}

/// The number of the segment just before or after the view: grey, and absent beyond the profile.
Note Neighbour(const char* name, const std::function<int()>& number, ProfileSize size) {
    return Note(Verbatim([number] { return QString::number(number()); }))
        .Named(name)
        .Enabled_when(false)
        .Shown_when([number, size] {
            return Limits{1, size.segments}.Admit(number());
        });
}

}  // namespace

ProfileSegmentsPage::ProfileSegmentsPage(Workspace& workspace)
    : Page(workspace, "Form69", Verbatim([&workspace] {
               const int shown = Program_shown(workspace.controller_store().profile,
                                               Profile_size(workspace.model()));
               if (shown == 0)
                   return Profile_caption(workspace.model(), "Profile Segments").Shown(workspace);
               return workspace.Translate_text("Profile Segments") + " - Program " +
                      Program_label(shown);
           })) {
    auto& s = workspace.controller_store();
    auto& profile = s.profile;
    const ProfileSize size = Profile_size(workspace.model());
    const auto first = [&profile, size] { return First_segment_shown(profile, size); };
    const auto level_places = [&s] {
        return Follow_source_decimal_places(s, s.process_variable_source[1]);
    };
    Only_commits_mark_change();

    // The page shows its rows afresh when it is turned to, at every Enter in or leaving of a
    // level box, typed in or not, and when the view moves, and each time leaves the user on OK.
    Focus_ok_at_activation();
    const auto focus_ok = [this] { Focus_ok(); };

    // Beside the first and the last level stand the numbers of the segments outside the view.
    const auto neighbour_of_level = [first, size](int j) {
        if (j == 1)
            return Neighbour(
                "lblSegPos0", [first] { return first() - 1; }, size);
        if (j == segment_rows + 1)
            return Neighbour(
                "lblSegPos6", [first] { return first() + segment_rows; }, size);
        return Note();
    };

    // Level j is where the segment before row j ends, and so where row j's segment starts.
    const auto level = [&, first](int j) {
        const auto ending = [first, j] { return first() + j - 2; };
        const auto record = [&profile, ending]() -> NumParam& {
            return ending() == 0 ? profile.segment_1_start_value
                                 : profile.segment[ending()].end_value;
        };
        const auto label = [this, size, ending] {
            if (ending() == 0)
                return Translate_text("Segment 1 Start Value");
            if (ending() == size.segments)
                return Translate_text(QString("Segment %1 End Value").arg(size.segments));
            return Translate_text("Seg ") + QString::number(ending()) +
                   Translate_text(" End Value/Seg ") + QString::number(ending() + 1) +
                   Translate_text(" Start Value");
        };
        return Row{
            neighbour_of_level(j),
            Number(QString("Text%1").arg(j), record)
                .Label(Verbatim(label))
                .Places(level_places)
                .After_every_enter(focus_ok)
                .After_every_leaving(focus_ok)
                .Enabled_when(
                    [&profile, size, ending] { return Level_applies(profile, size, ending()); }),
        };
    };

    const auto segment_row = [&, first](int k) {
        const auto number = [first, k] { return first() + k - 1; };
        const auto segment = [&profile, number]() -> ControllerStore::Segment& {
            return profile.segment[number()];
        };
        const auto in_view = [&profile, size, number] {
            return Segments_shown(profile, size).Holds(number());
        };
        const auto event = [segment, k](int e) {
            const Setting setting{[segment, e] { return Has_time_event(segment(), e) ? 1 : 0; },
                                  [segment, e](int on) { Set_time_event(segment(), e, on != 0); }};
            return Tick(QString("chk%1Pos%2").arg(e).arg(k), Verbatim(QString::number(e)), setting);
        };
        Row row{
            Note(Verbatim([number] {
                return QString::number(number());
            })).Named(QString("lblSegPos%1").arg(k)),
            Note(),
            Number(QString("txtTimeRatePos%1").arg(k),
                   [segment]() -> NumParam& { return segment().time_or_rate; })
                .Label(Verbatim([&s, number] { return Kind_label(Segment_kind(s, number())); }))
                .Places([&s, number] { return Segment_decimal_places(s, number()); }),
            // Events 1 and 2 stand above 3 and 4.
            Rows{Row{event(1), event(2)}, Row{event(3), event(4)}},
            List(QString("Combo%1").arg(k),
                 [segment]() -> EnumParam& { return segment().guaranteed_ramp_soak; })
                .Captioned_by(hysteresis_heading),
        };
        return row.Enabled_when(in_view);
    };

    // A level and a time are told by their labels, so their headings stand over those too.
    const Row headings{Note("Segment").Bold(), Note("Level").Bold().Over_labels(),
                       Note("Time/Rate").Bold().Over_labels(), Note("Time Events").Bold(),
                       Note(hysteresis_heading).Bold()};
    Table table{headings, level(1)};
    for (int k = 1; k <= segment_rows; ++k) {
        table.Add(segment_row(k));
        table.Add(level(k + 1));
    }

    // A page loaded afresh shows the profile from its start, or its program from the program's.
    profile.first_segment_shown = 1;
    On_ok([&profile] { profile.selected_program = 0; });
    Lay_out(Row{
        // Each step keeps the last segment in view, as the first of the next view.
        Scroller(
            "vsbSegNo",
            Setting{first, [&profile](int segment) { profile.first_segment_shown = segment; }},
            [&profile, size] { return Segment_view_range(profile, size); }, segment_rows)
            .Moving_by(segment_rows - 1)
            .On_edit(focus_ok),
        Group{"", table},
    });
}

}  // namespace quillon
