#include "controller/profile/profile_rules.h"

#include <gtest/gtest.h>

namespace quillon {

using Program = ControllerStore::Program;
using Profile = ControllerStore::Profile;
namespace {

constexpr ProfileSize q730{.programs = 9, .segments = 30};
constexpr ProfileSize q740{.programs = 20, .segments = 99};

/// A profile whose program 2 runs from `start` to `end`, and is shown if `selected`.
Profile Showing(int start, int end, bool selected = true) {
    Profile profile;
    profile.program[2].start_segment.value = start;
    profile.program[2].end_segment.value = end;
    profile.selected_program = selected ? 2 : 0;
    return profile;
}

TEST(ProfileRules, AProgramEndsNoEarlierThanItStarts) {
    const struct {
        int start, end, raised_end;
    } cases[] = {{3, 5, 5}, {7, 5, 7}, {8, 8, 8}, {0, 5, 5}, {99, 1, 99}};
    for (const auto& [start, end, raised_end] : cases) {
        Program program;
        program.end_segment.Set_limits({1, 99});
        program.start_segment.value = start;
        program.end_segment.value = end;
        Raise_end_to_start(program);
        EXPECT_EQ(program.end_segment.value, raised_end) << start << " to " << end;
        EXPECT_EQ(End_segment_limits(program).low, start);
        EXPECT_EQ(End_segment_limits(program).high, 99);
    }
}

TEST(ProfileRules, TheViewRangesOverTheProgramAndNeverLeavesTheSegments) {
    const struct {
        const char* what;
        ProfileSize size;
        Profile profile;
        Limits range;
        SegmentSpan span;
    } cases[] = {
        {"whole Q740", q740, Showing(10, 20, false), {1, 95}, {1, 99}},
        {"whole Q730", q730, Showing(10, 20, false), {1, 26}, {1, 30}},
        {"10 to 20", q740, Showing(10, 20), {10, 16}, {10, 20}},
        {"10 to 14", q740, Showing(10, 14), {10, 10}, {10, 14}},
        {"3 to 4", q740, Showing(3, 4), {3, 3}, {3, 4}},
        {"late on a Q730", q730, Showing(28, 30), {26, 26}, {28, 30}},
        {"off", q740, Showing(0, 20), {1, 95}, {1, 99}},
        {"after 95", q740, Showing(97, 99), {95, 95}, {97, 99}},
        {"beyond 99", q740, Showing(90, 120), {90, 95}, {90, 99}},
        {"beyond 30", q730, Showing(20, 40), {20, 26}, {20, 30}},
        {"start beyond 30", q730, Showing(35, 40), {26, 26}, {30, 30}},
        {"ending before it starts", q740, Showing(10, 5), {10, 10}, {10, 10}},
    };
    for (const auto& [what, size, profile, range, span] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(Segment_view_range(profile, size).low, range.low);
        EXPECT_EQ(Segment_view_range(profile, size).high, range.high);
        EXPECT_EQ(Segments_shown(profile, size).first, span.first);
        EXPECT_EQ(Segments_shown(profile, size).last, span.last);
    }
}

TEST(ProfileRules, TheFirstRowStaysInTheViewWhateverWasChosen) {
    Profile profile = Showing(10, 20);
    for (const auto& [chosen, shown] : {std::pair{1, 10}, {12, 12}, {40, 16}, {0, 10}}) {
        profile.first_segment_shown = chosen;
        EXPECT_EQ(First_segment_shown(profile, q740), shown) << chosen;
    }
    profile.selected_program = 0;
    profile.first_segment_shown = 99;
    EXPECT_EQ(First_segment_shown(profile, q740), 95);
    EXPECT_EQ(First_segment_shown(profile, q730), 26);
}

TEST(ProfileRules, ChoosingAProgramShowsItFromItsStart) {
    Profile profile = Showing(11, 20, false);
    profile.first_segment_shown = 40;
    Select_program_segments(profile, 2);
    EXPECT_EQ(Program_shown(profile, q740), 2);
    EXPECT_EQ(First_segment_shown(profile, q740), 11);

    Select_program_segments(profile, 0);
    EXPECT_EQ(Program_shown(profile, q740), 0);
    EXPECT_EQ(First_segment_shown(profile, q740), 1);

    // Program 12 lies beyond the Q730's programs.
    profile.program[12].start_segment.value = 5;
    Select_program_segments(profile, 12);
    EXPECT_EQ(Program_shown(profile, q730), 0);
    EXPECT_EQ(Program_shown(profile, q740), 12);
}

TEST(ProfileRules, ALevelAppliesWhereItBoundsASegmentOfTheProgram) {
    const Profile profile = Showing(3, 4);
    std::vector<int> applying;
    for (int ending = 0; ending <= 8; ++ending) {
        if (Level_applies(profile, q740, ending))
            applying.push_back(ending);
    }
    EXPECT_EQ(applying, (std::vector<int>{2, 3, 4}));
    EXPECT_TRUE(Level_applies(Showing(3, 4, false), q740, 0));
}

TEST(ProfileRules, TimeEventsAreTheLowFourBits) {
    ControllerStore::Segment segment;
    segment.time_event_states.value = 12;
    std::vector<bool> events;
    for (int event = 1; event <= 4; ++event)
        events.push_back(Has_time_event(segment, event));
    EXPECT_EQ(events, (std::vector<bool>{false, false, true, true}));

    segment.time_event_states.value = 0;
    Set_time_event(segment, 1, true);
    Set_time_event(segment, 3, true);
    EXPECT_EQ(segment.time_event_states.value, 5);
    Set_time_event(segment, 1, false);
    EXPECT_EQ(segment.time_event_states.value, 4);
    EXPECT_ANY_THROW(Set_time_event(segment, 5, true));
}

}  // namespace
}  // namespace quillon
