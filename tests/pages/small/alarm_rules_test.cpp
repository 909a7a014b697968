#include "pages/small/alarm_rules.h"

#include "pages/small/small_bench.h"

namespace quillon {
namespace {

using testing::ElementsAre;

TEST(SmallAlarmRules, TheTypeDecidesPlacesLimitsAndHysteresis) {
    const struct {
        const char* model;
        int type, trip_places, hysteresis_places;
        std::pair<int, int> limits;
        bool has_hysteresis;
    } cases[] = {
        {"Q420", 4, 2, 2, {-9999, 9999}, true},    {"Q630", 5, 0, 2, {-9999, 9999}, true},
        {"Q470", 5, 2, 2, {-9999, 99999}, false},  {"Q480", 4, 2, 2, {-9999, 99999}, true},
        {"Q480", 5, 1, 2, {0, 999}, false},        {"Y470", 6, 1, 2, {0, 999}, false},
        {"TO420", 4, 2, 2, {-19999, 19999}, true}, {"TO420", 5, 3, 3, {-19999, 19999}, true},
    };
    for (const auto& [name, type, trip_places, hysteresis_places, limits, has_hysteresis] : cases) {
        SCOPED_TRACE(testing::Message() << name << " " << type);
        SmallBench bench(name, {{"alarm 2 type", type}, {"alarm hysteresis", 7}});
        SmallStore& s = bench.store;
        s.number_of_decimal_places.Set(2);
        s.pen_input[1].number_of_decimal_places.Set(2);
        s.pen_input[2].number_of_decimal_places.Set(3);
        Limit_trips(s, bench.model);

        EXPECT_EQ(Trip_places(s, bench.model, 2), trip_places);
        EXPECT_EQ(Alarm_input_places(s, bench.model, 2), hysteresis_places);
        EXPECT_EQ(Limits_of(s.alarm_trip_value[2]), limits);
        EXPECT_EQ(Has_custom_hysteresis(s, bench.model, 2), has_hysteresis);
        s.alarm_hysteresis.Set(6);
        EXPECT_FALSE(Has_custom_hysteresis(s, bench.model, 2));
    }
}

TEST(SmallAlarmRules, OnlyALoopBreakAlarmMovesItsTrip) {
    for (const auto& [model, type, trip] :
         {std::tuple{"Q420", 5, 0}, {"Q420", 4, -50}, {"Y470", 5, -50}}) {
        SmallBench bench(model, {{"alarm 1 type", type}, {"alarm 1 trip value", -50}});
        Choose_alarm_type(bench.store, bench.model, 1);
        EXPECT_EQ(bench.Value("alarm 1 trip value"), trip) << model << " " << type;
    }
}

TEST(SmallAlarmRules, ARecorderWithOneInputLosesTheAlarmsOfTheSecond) {
    SmallBench bench("TO420", {{"alarm 2 type", 4}, {"alarm 3 type", 5}, {"alarm 4 type", 8}});
    const auto& type = bench.store.alarm_type;
    Reset_alarms_of_missing_input(bench.store, bench.model);
    EXPECT_THAT(Values_of(type[2], type[3], type[4]), ElementsAre(4, 5, 8));

    bench.Value("instrument type") = 1;
    Reset_alarms_of_missing_input(bench.store, bench.model);
    EXPECT_THAT(Values_of(type[2], type[3], type[4]), ElementsAre(4, 0, 0));
}

}  // namespace
}  // namespace quillon
