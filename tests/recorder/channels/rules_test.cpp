#include "recorder/channels/alarms_rules.h"
#include "recorder/channels/chart_rules.h"
#include "recorder/channels/inputs_rules.h"
#include "support/bench.h"

namespace quillon {
namespace {

using testing::SizeIs;

TEST(CopyChannel, TakesThirteenValuesAndLeavesNamesAndScalePrint) {
    Bench bench("BX630");
    RecorderStore& store = bench.workspace.recorder_store();
    for (const Parameter& parameter : bench.workspace.configuration().parameters()) {
        Param* number = parameter.number();
        if (number && number->name.startsWith("A2 "))
            number->value += number->value == number->limhi ? -1 : 1;
    }
    store.engineering_units[2].text = "bar";
    const QByteArray before = bench.File_bytes();

    Copy_channel(store, 2, 12);
    const QStringList changed =
        Rows_that_differ(bench.workspace.configuration(), before, bench.File_bytes());
    EXPECT_THAT(changed, SizeIs(13));
    EXPECT_EQ(changed.filter("B6 "), changed);
    EXPECT_FALSE(changed.contains("B6 scale print"));
    EXPECT_EQ(store.channel_tag[12].text, store.channel_tag[2].text);
    EXPECT_EQ(store.channel_tag[12].name, "B6 channel tag");
}

TEST(CalendarAlarm, WildcardsSpreadToLargerUnitsAndToTheOffTime) {
    using Time = std::array<int, 4>;  // hours, day, month, year
    const struct {
        Time on, off, settled_on, settled_off;
    } cases[] = {
        {{24, 5, 6, 7}, {1, 2, 3, 4}, {24, 32, 13, 100}, {24, 32, 13, 100}},
        {{7, 32, 6, 7}, {24, 2, 3, 4}, {7, 32, 13, 100}, {0, 32, 13, 100}},
        {{7, 5, 13, 7}, {1, 2, 3, 4}, {7, 5, 13, 100}, {1, 2, 13, 100}},
        {{7, 5, 6, 7}, {24, 32, 13, 100}, {7, 5, 6, 7}, {0, 1, 1, 0}},
        {{7, 31, 2, 100}, {1, 31, 2, 4}, {7, 31, 2, 100}, {1, 31, 2, 100}},
    };
    const auto values = [](CalendarTime& time) {
        return std::tie(time.hours.value, time.date.value, time.month.value, time.year.value);
    };
    for (const auto& [on, off, settled_on, settled_off] : cases) {
        CalendarAlarm alarm;
        values(alarm.on_time) = std::tuple_cat(on);
        values(alarm.off_time) = std::tuple_cat(off);
        Settle_wildcards(alarm);
        EXPECT_EQ(values(alarm.on_time), std::tuple_cat(settled_on));
        EXPECT_EQ(values(alarm.off_time), std::tuple_cat(settled_off));
    }
}

TEST(ZoneMargins, TheRightOneStaysRightOfTheLeftWithinTheChart) {
    Bench bench("BZ630");
    RecorderStore& store = bench.workspace.recorder_store();
    const struct {
        int divisions, left, right, ordered_right;
    } cases[] = {
        {1, 3, 7, 7},   {1, 7, 7, 8},   {1, 7, 2, 8},   {0, 8, 2, 8},
        {1, 10, 2, 10}, {2, 12, 2, 12}, {3, 14, 2, 14}, {4, 14, 2, 15},
        {4, 15, 2, 15}, {0, 12, 2, 2},  // The left margin is off this chart.
    };
    for (const auto& [divisions, left, right, ordered_right] : cases) {
        store.chart_divisions.value = divisions;
        store.zone_left_margin[10].value = left;
        store.zone_right_margin[10].value = right;
        Keep_margins_in_order(store, 10);
        EXPECT_EQ(store.zone_right_margin[10].value, ordered_right) << divisions << ' ' << left;
    }
}

}  // namespace
}  // namespace quillon
