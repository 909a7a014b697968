#include "recorder/sources_rules.h"

#include "support/bench.h"

namespace quillon {
namespace {

/// A list as its runs of codes: "0-2 45".
std::string Runs(const SourceMap& map) {
    QStringList runs;
    for (std::size_t at = 0; at < map.size(); ++at) {
        const int first = map[at];
        while (at + 1 < map.size() && map[at + 1] == map[at] + 1)
            ++at;
        runs << (first == map[at] ? QString::number(first)
                                  : QString("%1-%2").arg(first).arg(map[at]));
    }
    return runs.join(' ').toStdString();
}

TEST(SourceLists, FollowTheHardware) {
    const struct {
        const char* designation;
        int channels;  // The stored code.
        std::map<char, int> modules;
        const char* analog;
        const char* maths;
        const char* digital;
    } cases[] = {
        // clang-format off
        {"BX630",  0, {},                             "0-3",          "0-3 25-48",    "0-2 45-123 153-162"},
        {"BX630",  3, {{'e', 1}, {'g', 5}},           "0-12",         "0-12 25-48",   "0-4 45-132 153-162"},
        {"BX630",  7, {},                             "0-24",         "0-48",         "0-4 45-144 153-162"},
        {"BZ630",  1, {{'g', 3}},                     "0-6 25-32",    "0-6 25-48",    "0-2 33-126 145-200"},
        {"BZ630",  4, {},                             "0-15 25-32",   "0-15 25-48",   "0-6 45-135 145-200"},
        {"BZ630",  5, {{'f', 3}},                     "0-18 25-32",   "0-18 25-48",   "0-6 21-32 45-138 145-200"},
        {"BZ630",  7, {{'e', 3}, {'f', 3}, {'g', 3}}, "0-32",         "0-48",         "0-200"},
        {"TW420B", 6, {},                             "0 5-10",       "0 5-10",       "0-29 48-53 60-66"},
        {"TW420B", 3, {{'b', 13}},                    "0 5-7 11-13",  "0 5-7 11-13",  "0-29 48-50 54-56 60-66"},
        {"TW420A", 2, {{'b', 12}, {'d', 4}},          "0-6 11-12",    "0-6 11-12",    "0-29 36-38 48-49 54-55 60-66"},
        {"TW420A", 6, {{'b', 16}},                    "0-16",         "0-16",         "0-29 48-66"},
        {"TW420A", 1, {{'b', 4}, {'g', 4}},           "0-5",          "0-5",          "0-32 45-48 60-66"},
        // clang-format on
    };
    for (const auto& hardware : cases) {
        SCOPED_TRACE(testing::Message() << hardware.designation << ' ' << hardware.channels);
        const Model& model = Model_named(hardware.designation);
        RecorderStore store;
        (model.Is(ModelIndex::tw420) ? store.no_of_inputs : store.channel_count_code)
            .Set(hardware.channels);
        for (const auto& [position, type] : hardware.modules)
            store.Module_at(position).type.Set(type);

        EXPECT_EQ(Runs(Analog_source_map(store, model)), hardware.analog);
        EXPECT_EQ(Runs(Maths_source_map(store, model)), hardware.maths);
        EXPECT_EQ(Runs(Digital_source_map(store, model)), hardware.digital);
    }
}

TEST(SourceLists, FramesNeedASourceAndTw420RelaysHaveMore) {
    const Model& model = Model_named("TW420A");
    RecorderStore store;
    store.no_of_inputs.Set(2);
    EXPECT_EQ(Runs(Analog_source_map_shifted(store, model)), "1-6");
    EXPECT_EQ(Runs(Module_output_source_map(store, model)), "0-29 48-49 60-72");
    EXPECT_EQ(Runs(Module_output_source_map(store, Model_named("BX630"))), "0-2 45-123 153-162");
}

TEST(SourceLists, IsolationLeavesFourInputTypesOnATw630) {
    RecorderStore store;
    EXPECT_EQ(Runs(Input_type_map(store, Model_named("BZ630"))), "0-6");
    store.input_isolation.Set(1);
    EXPECT_EQ(Runs(Input_type_map(store, Model_named("BZ630"))), "0-2 5");
    EXPECT_EQ(Runs(Input_type_map(store, Model_named("TW420A"))), "0-6");
}

TEST(SourceLists, OfferNothingThatALoadWouldClamp) {
    for (const char* designation : {"BX630", "BZ630", "TW420A", "TW420B"}) {
        SCOPED_TRACE(designation);
        const Bench bench(designation);
        const Model& model = bench.workspace.model();
        RecorderStore& store = bench.workspace.recorder_store();
        for (EnumParam* count : {&store.channel_count_code, &store.Module_at('b').type})
            count->Set(count->limhi);

        EXPECT_EQ(Analog_source_map(store, model).back(), store.process_alarm_source[1].limhi);
        EXPECT_EQ(Digital_source_map(store, model).back(), store.ackn_source.limhi);
        EXPECT_EQ(Module_output_source_map(store, model).back(),
                  store.Module_at('e').relay[1].source.limhi);
    }
}

}  // namespace
}  // namespace quillon
