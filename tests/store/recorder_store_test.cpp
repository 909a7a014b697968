#include "store/recorder_store.h"

#include "store/recorder_codes.h"
#include "support/bench.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct BoundStore {
    explicit BoundStore(const char* designation) {
        Bind_recorder_params(bindings, store, Model_named(designation));
    }

    const void* Record(const QString& name) {
        const auto binding = bindings.Binding_for(name);
        return binding ? std::visit([](const void* record) { return record; }, binding->record)
                       : nullptr;
    }

    std::map<char, int> Names_per_letter() const {
        std::map<char, int> counts;
        for (const QString& name : bindings.names())
            ++counts[name.front().toLatin1()];
        return counts;
    }

    /// For each record that has several names, the one that sorts last.
    QStringList Aliases() {
        QStringList names = bindings.names();
        names.sort();
        QSet<const void*> seen;
        QStringList aliases;
        for (const QString& name : names) {
            if (seen.contains(Record(name)))
                aliases << name;
            seen << Record(name);
        }
        return aliases;
    }

    RecorderStore store;
    Bindings bindings;
};

TEST(RecorderBinding, EachFamilyKnowsExactlyItsNames) {
    const std::map<char, int> tw420{{'a', 124}, {'b', 120}, {'c', 187}, {'d', 162}, {'e', 18},
                                    {'f', 80},  {'g', 1},   {'l', 160}, {'m', 451}, {'n', 1},
                                    {'o', 6},   {'p', 240}, {'r', 24},  {'s', 120}, {'t', 366},
                                    {'u', 1},   {'v', 13},  {'z', 20}};
    const std::map<char, int> tw630{{'a', 88},  {'b', 86}, {'c', 175}, {'d', 162}, {'e', 48},
                                    {'f', 144}, {'g', 5},  {'l', 93},  {'m', 441}, {'o', 7},
                                    {'p', 238}, {'r', 48}, {'s', 49},  {'t', 364}, {'u', 1},
                                    {'v', 1},   {'z', 44}};
    EXPECT_EQ(BoundStore("TW420A").Names_per_letter(), tw420);
    EXPECT_EQ(BoundStore("TW420B").Names_per_letter(), tw420);
    EXPECT_EQ(BoundStore("BX630").Names_per_letter(), tw630);
    EXPECT_EQ(BoundStore("BZ630").Names_per_letter(), tw630);
}

TEST(RecorderBinding, OnlyTheTw420PressurePlacesHaveTwoNames) {
    EXPECT_THAT(BoundStore("BZ630").Aliases(), IsEmpty());
    EXPECT_THAT(BoundStore("TW420A").Aliases(),
                ElementsAre("maths 1 pres ref dp", "maths 2 pres ref dp", "maths 3 pres ref dp",
                            "maths 4 pres ref dp"));
}

TEST(RecorderBinding, NamesReachTheirItems) {
    BoundStore bz630("BZ630");
    BoundStore tw420("TW420A");
    const RecorderStore& z = bz630.store;
    const RecorderStore& t = tw420.store;
    const struct {
        const char* name;
        const void* on_bz630;
        const void* on_tw420;
    } cases[] = {
        {"C6 Channel Tag", &z.channel_tag[18], &t.channel_tag[18]},
        {"paJ trip", &z.process_alarm_trip[9], &t.process_alarm_trip[9]},
        {"paP trip", &z.process_alarm_trip[14], &t.process_alarm_trip[14]},
        {"print value m1", &z.print_value[25], &t.print_value[25]},
        {"frame 3 tp 2", &z.frame_tp[2][3], &t.frame_tp[2][3]},
        {"cl2 bpy 20", &z.cl_bpy[2][20], &t.cl_bpy[2][20]},
        {"module f relay 2 source", &z.Module_at('f').relay[2].source,
         &t.Module_at('f').idle_relay[2].source},
        {"rti 2 on time mins", &z.bx630_rti[2].on_time_mins, &t.tw420_rti[2].on_time.mins},
        {"rti 4 mon enable", &z.bx630_rti[4].day_enable[2], nullptr},
        {"maths 3 operator 1", &z.maths_operator[3][1], nullptr},
        {"maths 3 temperature units", nullptr, &t.maths_operator[3][1]},
        {"maths 6 scaling const", nullptr, &t.maths_mass_scale_const[6]},
        {"maths 2 constant c dp", nullptr, &t.tw420_maths_input[2][3].constant_dp},
        {"mod b dig o/p pol 3", nullptr, &t.Module_at('b').relay[3].polarity},
        {"tot 3 preset hundreds", nullptr, &t.tot_preset_digits[3][6]},
        {"logic 4 element 11", nullptr, &t.logic_element[4][11]},
        {"paI trip", nullptr, nullptr},
        {"c1 span calibration", nullptr, nullptr},
        {"a1 channel tag ", nullptr, nullptr},
        {"dumm", nullptr, nullptr},
    };
    for (const auto& [name, on_bz630, on_tw420] : cases) {
        EXPECT_EQ(bz630.Record(name), on_bz630) << name;
        EXPECT_EQ(tw420.Record(name), on_tw420) << name;
    }
    EXPECT_NE(bz630.Record("Dummy 1"), bz630.Record("dummy 2"));
}

TEST(RecorderFile, KeepsTripsAndCarriedBytesButClampsTheRest) {
    const struct {
        const char* designation;
        const char* name;
        int saved;
        int loaded;
    } cases[] = {
        {"TW420A", "paA trip", 20000, 20000},
        {"TW420A", "paA hysteresis", 20000, 9999},
        {"TW420A", "datalogging group 1", 17, 17},
        {"TW420A", "datalogging pen 32", 250, 250},
        {"TW420A", "automatic print time high byte", 5, 0},
        {"TW420A", "tot print all high byte", 5, 0},
        {"BZ630", "mod e dig o/p src 1", 40, 40},
        {"BZ630", "mod g dig o/p pol 6", 3, 3},
        {"BZ630", "datalogging pen 1", 9, 9},
    };
    for (const QString designation : {"TW420A", "BZ630"}) {
        Bench bench(designation);
        for (const auto& row : cases) {
            if (row.designation == designation)
                bench.Value(row.name) = row.saved;
        }
        const QByteArray file = bench.File_bytes();

        bench.workspace.New_configuration();
        bench.workspace.configuration().Load_file_bytes(file);
        for (const auto& row : cases) {
            if (row.designation == designation) {
                EXPECT_EQ(bench.Value(row.name), row.loaded) << row.name;
            }
        }
    }
}

TEST(RecorderDatabases, TheBz630HasEveryName) {
    EXPECT_EQ(std::ssize(Bench("BZ630").workspace.configuration().parameters()),
              BoundStore("BZ630").bindings.names().size());
}

TEST(RecorderDatabases, HardwareLiesWhereAnUploadPutsIt) {
    for (const char* designation : {"BX630", "BZ630"}) {
        const Bench bench(designation);
        const int last = bench.workspace.model().bounds.image_last;
        const auto offset = [&](const char* name) {
            return bench.Parameter_named(name).row().modaddr - last;
        };
        EXPECT_EQ(offset("bz630 no of inputs"), 2);
        EXPECT_EQ(offset("module e type"), 3);
        EXPECT_EQ(offset("module f type"), 4);
        EXPECT_EQ(offset("module g type"), 5);
    }
    EXPECT_EQ(Bench("BZ630").Parameter_named("memory card option").row().modaddr, 7557);
}

TEST(RecorderDatabases, FrameSourcesHaveTheListNumbersThatTheReportUses) {
    const Bench bench("BZ630");
    const auto& lists = bench.workspace.configuration().database().option_lists;
    EXPECT_EQ(lists[32][25].english, "Maths Block M1");
    EXPECT_EQ(lists[43][12].english, "Totalizer T12");
    EXPECT_EQ(lists[9][200].english, "Delay timer 4");
    EXPECT_FALSE(lists.contains(0));
}

TEST(RecorderCodes, ASourceHasTheDecimalPlacesOfItsSignal) {
    RecorderStore store;
    store.engineering_decimal_places[1].value = 1;
    store.engineering_decimal_places[24].value = 2;
    store.maths_eng_dp[1].value = 3;
    const auto places = [&](const char* designation, int source) {
        return Source_decimal_places(store, Model_named(designation), source);
    };

    EXPECT_EQ(places("BZ630", 1), 1);
    EXPECT_EQ(places("BZ630", 24), 2);
    EXPECT_EQ(places("BZ630", 25), 3);
    EXPECT_EQ(places("BZ630", 33), std::nullopt);
    EXPECT_EQ(places("TW420A", 1), 3);
    EXPECT_EQ(places("TW420A", 5), 1);
    EXPECT_EQ(places("TW420A", no_source), std::nullopt);
}

}  // namespace
}  // namespace quillon
