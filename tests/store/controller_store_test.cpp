#include "store/controller_store.h"

#include <QRegularExpression>

#include "store/controller_places.h"
#include "support/bench.h"

namespace quillon {
namespace {

using testing::IsEmpty;

/// The names that a model binds but its database has no row for.
QStringList Names_without_a_row(const QString& designation) {
    const Bench bench(designation);
    ControllerStore store;
    Bindings bindings;
    Bind_controller_params(bindings, store, Model_named(designation));

    QStringList names = bindings.names();
    for (const TemplateRow& row : bench.workspace.configuration().database().rows)
        names.removeOne(row.name);
    return names;
}

TEST(ControllerStore, DatabasesHaveARowForEveryRecordOfTheirModel) {
    EXPECT_THAT(Names_without_a_row("Q860"), IsEmpty());
    EXPECT_THAT(Names_without_a_row("Q740"), IsEmpty());

    const QStringList absent = Names_without_a_row("Q730");
    const QRegularExpression beyond_the_q730(R"(^program [a-l] |^segment (3[1-9]|[4-9]\d) )");
    EXPECT_EQ(absent.filter(beyond_the_q730), absent);
    EXPECT_EQ(absent.size(), 11 * 6 + 69 * 4);
}

TEST(ControllerStore, NamesReachTheItemOfTheirNumberOrLetter) {
    const Bench bench("Q740");
    const ControllerStore& s = bench.workspace.configuration().controller_store();
    EXPECT_EQ(s.profile.program[10].start_segment.name, "program a start segment");
    EXPECT_EQ(s.profile.program[18].repeat_count.name, "program j repeat count");
    EXPECT_EQ(s.lineariser[2].y[15].name, "lin 2 breakpoint y15");
    EXPECT_EQ(s.real_time_alarm[2].day_enable[1].name, "real time alarm 2 sunday enable");
    EXPECT_EQ(s.logic_equation[6].inverted[8].name, "logic 6 not operator 8");
    EXPECT_EQ(s.logic_equation[6].operators[7].English_text(), "END");
    EXPECT_EQ(s.logic_equation[6].operands[8].English_text(), "none");
}

class ControllerPlaces : public testing::Test {
protected:
    int Places_of_source(int code) const {
        return Follow_source_decimal_places(store, {{.value = code}});
    }

    /// The codes from 0 to 47 for which `places_of` gives `places`.
    template <typename Rule>
    std::vector<int> Codes_with(int places, Rule places_of) const {
        std::vector<int> codes;
        for (int code = 0; code < 48; ++code) {
            if (places_of(store, {{.value = code}}) == places)
                codes.push_back(code);
        }
        return codes;
    }

    Bench bench{"Q740"};
    ControllerStore& store = bench.workspace.configuration().controller_store();
};

struct Dependants {
    const char* record;
    std::vector<int> sources;
    std::vector<int> alarm_types;
};

TEST_F(ControllerPlaces, SourcesAndAlarmsHaveThePlacesOfTheirSignal) {
    bench.Value("process variable 1 source") = 0;
    const Dependants cases[] = {
        {"eng 1 dp", {7}, {7, 8}},
        {"eng 2 dp", {8}, {9, 10}},
        {"eng 3 dp", {9}, {11, 12}},
        {"maths block 1 eng dp", {20}, {15, 16}},
        {"maths block 2 eng dp", {21}, {17, 18}},
        {"maths block 3 eng dp", {22}, {19, 20}},
        {"maths block 4 eng dp", {23}, {21, 22}},
    };
    for (const auto& [record, sources, alarm_types] : cases) {
        bench.Value(record) = 3;
        EXPECT_EQ(Codes_with(3, Follow_source_decimal_places), sources) << record;
        EXPECT_EQ(Codes_with(3, Alarm_type_decimal_places), alarm_types) << record;
        bench.Value(record) = 0;
    }
    EXPECT_EQ(Codes_with(1, Follow_source_decimal_places), (std::vector{1, 2, 26, 27}));
    EXPECT_EQ(Codes_with(1, Alarm_type_decimal_places), (std::vector{13, 14}));
}

TEST_F(ControllerPlaces, DerivedSignalsFollowTheirOwnSource) {
    bench.Value("process variable 1 source") = 0;
    bench.Value("eng 2 dp") = 3;
    const Dependants cases[] = {
        {"process variable 1 source",
         {3, 5, 8, 10, 11, 12, 13, 14, 15, 17},
         {1, 2, 3, 4, 5, 6, 9, 10}},
        {"process variable 2 source", {4, 6, 8, 16, 18}, {9, 10}},
        {"position feedback source", {8, 19}, {9, 10}},
        {"custom lineariser 1 source", {8, 24}, {9, 10}},
        {"custom lineariser 2 source", {8, 25}, {9, 10}},
        {"ratio/bias block 1 source", {8, 28, 33}, {9, 10}},
        {"ratio/bias block 2 source", {8, 29, 35}, {9, 10}},
        {"feed forward input source", {8, 30}, {9, 10}},
        {"cascade setpoint source", {8, 38}, {9, 10}},
    };
    for (const auto& [record, sources, alarm_types] : cases) {
        bench.Value(record) = 8;
        EXPECT_EQ(Codes_with(3, Follow_source_decimal_places), sources) << record;
        EXPECT_EQ(Codes_with(3, Alarm_type_decimal_places), alarm_types) << record;
        bench.Value(record) = 0;
    }
}

TEST_F(ControllerPlaces, ChainsAreFollowedAndLoopsHaveNoPlaces) {
    bench.Value("process variable 1 source") = 24;
    bench.Value("custom lineariser 1 source") = 28;
    bench.Value("ratio/bias block 1 source") = 9;
    bench.Value("eng 3 dp") = 2;
    EXPECT_EQ(Places_of_source(10), 2);

    bench.Value("ratio/bias block 1 source") = 3;
    EXPECT_EQ(Places_of_source(10), 0);
}

TEST_F(ControllerPlaces, SegmentsAreScaledAndLabelledByTheirKind) {
    bench.Value("segment 1 start value") = 50;
    bench.Value("segment 1 end value") = 50;
    bench.Value("segment 9 end value") = 70;
    bench.Value("segment 10 end value") = 70;
    bench.Value("segment 42 end value") = 10;

    const struct {
        int segment, ramp_type, time_units, input_places, places;
        const char* label;
    } cases[] = {
        {1, 0, 0, 3, 1, "Segment 1 soak time"},    {1, 1, 0, 3, 1, "Segment 1 soak time"},
        {2, 1, 0, 3, 1, "Segment  2 ramp time"},   {10, 0, 1, 0, 1, "Segment  10 soak time"},
        {42, 0, 1, 0, 0, "Segment  42 ramp rate"}, {42, 0, 0, 1, 2, "Segment  42 ramp rate"},
        {42, 0, 0, 3, 3, "Segment  42 ramp rate"},
    };
    for (const auto& c : cases) {
        bench.Value("ramp type") = c.ramp_type;
        bench.Value("rampsoak time units") = c.time_units;
        bench.Value("eng 1 dp") = c.input_places;
        const QString row = QString("segment %1 ramp rate soak time").arg(c.segment);
        EXPECT_EQ(Segment_decimal_places(store, c.segment), c.places) << c.label;
        EXPECT_EQ(Segment_report_label(store, row), c.label);
    }
}

}  // namespace
}  // namespace quillon
