#include "controller/profile/profile_rules.h"

namespace quillon {

using Program = ControllerStore::Program;
using Profile = ControllerStore::Profile;
namespace {

constexpr int time_events = 4;

int Event_bit(int event) {
    if (event < 1 || event > time_events)
        Throw_out_of_range();
    return 1 << (event - 1);
}

}  // namespace

ProfileSize Profile_size(const Model& model) {
    if (model.Is(ModelIndex::q730))
        return {.programs = 9, .segments = 30};
    return {.programs = 20, .segments = 99};
}

bool Program_is_on(const Program& program) {
    return program.start_segment.value != program_off;
}

void Raise_end_to_start(Program& program) {
    if (program.end_segment.value < program.start_segment.value)
        program.end_segment.Set_limited(program.start_segment.value);
}

Limits End_segment_limits(const Program& program) {
    return {program.start_segment.value, program.end_segment.limhi};
}

int Program_shown(const Profile& profile, ProfileSize size) {
    const int selected = profile.selected_program;
    const bool shows =
        selected >= 1 && selected <= size.programs && Program_is_on(profile.program[selected]);
    return shows ? selected : 0;
}

SegmentSpan Segments_shown(const Profile& profile, ProfileSize size) {
    const int shown = Program_shown(profile, size);
    if (shown == 0)
        return {1, size.segments};
    const Program& program = profile.program[shown];
    const Limits segments{1, size.segments};
    const int first = segments.Limit(program.start_segment.value);
    return {first, Limits{first, size.segments}.Limit(program.end_segment.value)};
}

Limits Segment_view_range(const Profile& profile, ProfileSize size) {
    const SegmentSpan span = Segments_shown(profile, size);
    const int low = std::min(span.first, size.Last_view_start());
    return {low, Limits{low, size.Last_view_start()}.Limit(span.last - segment_rows + 1)};
}

int First_segment_shown(const Profile& profile, ProfileSize size) {
    return Segment_view_range(profile, size).Limit(profile.first_segment_shown);
}

void Select_program_segments(Profile& profile, int program) {
    profile.selected_program = program;
    profile.first_segment_shown =
        profile.program.Has(program) ? profile.program[program].start_segment.value : 1;
}

bool Level_applies(const Profile& profile, ProfileSize size, int segment_ending) {
    const SegmentSpan span = Segments_shown(profile, size);
    return span.Holds(segment_ending) || span.Holds(segment_ending + 1);
}

bool Has_time_event(const ControllerStore::Segment& segment, int event) {
    return (segment.time_event_states.value & Event_bit(event)) != 0;
}

void Set_time_event(ControllerStore::Segment& segment, int event, bool on) {
    int& states = segment.time_event_states.value;
    states = on ? states | Event_bit(event) : states & ~Event_bit(event);
}

}  // namespace quillon
