#pragma once

// How the programs of a profile run over its segments, and which of them the segments page shows.

#include "store/controller_store.h"

namespace quillon {

/// A start segment of 0 switches a program off.
constexpr int program_off = 0;
/// A program repeated this often runs until it is stopped.
constexpr int infinite_repeats = 100;
constexpr int segment_rows = 5;

struct ProfileSize {
    int programs;
    int segments;

    /// The highest first row of the segments page.
    int Last_view_start() const { return segments - segment_rows + 1; }
};

ProfileSize Profile_size(const Model& model);

bool Program_is_on(const ControllerStore::Program& program);

/// A program never ends before it starts: a later start takes the end with it.
void Raise_end_to_start(ControllerStore::Program& program);
/// What the end of a program may be set to.
Limits End_segment_limits(const ControllerStore::Program& program);

/// The segments that the segments page ranges over: those of its program, or the whole profile.
struct SegmentSpan {
    int first;
    int last;

    bool Holds(int segment) const { return segment >= first && segment <= last; }
};

/// The program whose segments the segments page shows, or 0 for the whole profile. A selected
/// program that is off shows the whole profile.
int Program_shown(const ControllerStore::Profile& profile, ProfileSize size);

/// A program that would reach outside the model's segments is cut to them, and one that ends
/// before it starts has one segment.
SegmentSpan Segments_shown(const ControllerStore::Profile& profile, ProfileSize size);

/// The segments that the first row may show.
Limits Segment_view_range(const ControllerStore::Profile& profile, ProfileSize size);
/// The segment in the first row, within the view's range whatever was last chosen.
int First_segment_shown(const ControllerStore::Profile& profile, ProfileSize size);

/// Has the segments page show a program, from its first segment; 0 shows the whole profile.
void Select_program_segments(ControllerStore::Profile& profile, int program);

/// Whether a level may be edited: it bounds a segment that the page ranges over.
bool Level_applies(const ControllerStore::Profile& profile, ProfileSize size, int segment_ending);

/// The time events of a segment are the bits 0 to 3 of its record.
bool Has_time_event(const ControllerStore::Segment& segment, int event);
void Set_time_event(ControllerStore::Segment& segment, int event, bool on);

}  // namespace quillon
