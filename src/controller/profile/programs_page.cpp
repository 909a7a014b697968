#include "controller/profile/programs_page.h"

#include <array>

#include "controller/profile/profile_caption.h"
#include "controller/profile/profile_rules.h"
#include "core/ui/kit.h"
#include "store/controller_places.h"
#include "store/workspace.h"

namespace quillon {
namespace {

using Program = ControllerStore::Program;

constexpr int programs_shown = 5;

// Over the program's label, its five boxes and its source.
constexpr std::array<const char*, 7> headings{
    "Program",      "Program Start",          "Program End", "Ramp Hysteresis", "Soak Hysteresis",
    "Repeat Count", "Digital Program Source",
};

}  // namespace

ProfileProgramsPage::ProfileProgramsPage(Workspace& workspace)
    : Page(workspace, "Form68", Profile_caption(workspace.model(), "Profile Programs")) {
    auto& s = workspace.controller_store();
    auto& profile = s.profile;
    const ProfileSize size = Profile_size(workspace.model());
    const auto level_places = [&s] {
        return Follow_source_decimal_places(s, s.process_variable_source[1]);
    };
    Only_commits_mark_change();

    const auto program_row = [&, this](int row) {
        const auto number = [this, row] { return first_program_ + row - 1; };
        const auto program = [&profile, number]() -> Program& { return profile.program[number()]; };
        const auto its = [program](auto Program::*record) {
            return [ program, record ]() -> auto& {
                return program().*record;
            };
        };
        const auto box = [row](int column, Ref<NumParam> record) {
            const int cell = programs_shown * column + row;
            return Number(QString("Text%1").arg(cell + programs_shown), std::move(record))
                .Captioned_by(headings[column + 1])
                .Width(6)
                .With_bar(QString("HScroll%1").arg(cell))
                .Bar_below()
                .Paging_by(1);
        };
        const auto is_on = [program] { return Program_is_on(program()); };
        // The end's bar reaches down to its own limit until its row is edited, and from then
        // on starts at the start.
        const auto tie_end = [this, row] { end_tied_[row] = true; };
        const auto end_bar_range = [this, row, program] {
            const NumParam& end = program().end_segment;
            return end_tied_[row] ? Limits{program().start_segment.value, end.limhi} : end.limits();
        };

        return Row{
            Note(Verbatim([number] {
                return Program_label(number());
            })).Named(QString("lblPos%1").arg(row)),
            box(0, its(&Program::start_segment))
                .Word_at(program_off, Verbatim("Off"))
                .On_edit([program] { Raise_end_to_start(program()); })
                .On_edit(tie_end),
            box(1, its(&Program::end_segment))
                .With_bar(QString("HScroll%1").arg(programs_shown + row), end_bar_range)
                .Limited_to([program] { return End_segment_limits(program()); })
                .On_edit(tie_end)
                .Enabled_when(is_on),
            box(2, its(&Program::ramp_hysteresis)).Places(level_places).Enabled_when(is_on),
            box(3, its(&Program::soak_hysteresis)).Places(level_places).Enabled_when(is_on),
            box(4, its(&Program::repeat_count))
                .Word_at(infinite_repeats, Verbatim("Infinite"))
                .Enabled_when(is_on),
            List(QString("Combo%1").arg(row), its(&Program::select_source))
                .Captioned_by(headings[6])
                .Enabled_when(is_on),
            Button(QString("SSCommand%1").arg(row), "Segments",
                   [&profile, number] { Select_program_segments(profile, number()); })
                .Opens("Form69")
                .Enabled_when(is_on),
        };
    };
    Row heading_row;
    for (const char* heading : headings)
        heading_row.Add(Note(heading).Bold());

    On_activate([this] { end_tied_ = {}; });
    Lay_out(Row{
        Scroller("vsbProgNo",
                 Setting{[this] { return first_program_; },
                         [this](int first) {
                             first_program_ = first;
                             end_tied_ = {};
                         }},
                 Limits{1, size.programs - programs_shown + 1}, programs_shown)
            .Moving_by(1),
        Group{"", Table{heading_row, For_each(1, programs_shown, program_row)}},
    });
}

}  // namespace quillon
