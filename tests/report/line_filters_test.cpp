// Which lines of a recorder's report the configuration uses, and their captions.

#include "report/line_filters.h"
#include "store/recorder_codes.h"
#include "support/bench.h"

namespace quillon {
namespace {

using Setup = std::function<void(RecorderStore&)>;

struct Case {
    const char* model;
    Setup setup;
    const char* name;
    bool printed;
    const char* label = nullptr;  ///< The row's name when none.
};

const Setup as_standard = [](RecorderStore&) {};

Setup Channel_code(int code) {
    return [code](RecorderStore& s) { s.channel_count_code.value = code; };
}
Setup Module(char position, int type) {
    return [=](RecorderStore& s) { s.Module_at(position).type.value = type; };
}
Setup Frame(int page, int frame, int type) {
    return [=](RecorderStore& s) { s.frame_tp[page][frame].value = type; };
}
Setup Trace(int trace, TraceFunction function) {
    return [=](RecorderStore& s) { s.trace_function[trace].Set(function); };
}
Setup Totaliser(int totaliser, int type) {
    return [=](RecorderStore& s) { s.totalizer_type[totaliser].value = type; };
}
Setup Maths(int block, int function) {
    return [=](RecorderStore& s) { s.maths_function[block].value = function; };
}
/// A TW420 block whose inputs a, b and c are constants.
Setup Maths_of_constants(int block, int function) {
    return [=](RecorderStore& s) {
        s.maths_function[block].value = function;
        for (MathsInput& input : s.tw420_maths_input[block])
            input.type.Set(MathsInputType::constant);
    };
}

const Case cases[] = {
    // Input channels
    {"BX630", Channel_code(0), "A3 input type", true},
    {"BX630", Channel_code(0), "A4 input type", false},
    {"BX630", Channel_code(0), "B1 input type", false},
    {"BZ630", Channel_code(7), "D6 input type", true},
    {"BZ630", Channel_code(4), "C3 input type", true},
    {"BZ630", Channel_code(4), "C4 input type", false},
    {"BZ630", Channel_code(4), "D1 input type", false},
    {"TW420A", [](auto& s) { s.no_of_inputs.value = 0; }, "A6 input type", true},
    {"TW420A", [](auto& s) { s.no_of_inputs.value = 2; }, "A3 input type", false},
    {"TW420A", Module('b', 13), "B3 input type", true},
    {"TW420A", Module('b', 13), "B4 input type", false},
    {"TW420A", Module('b', 1), "B1 input type", false},

    // Option modules
    {"TW420A", Module('b', 1), "mod b dig o/p pol 1", true, "mod b rel o/p pol 1"},
    {"TW420A", Module('c', 3), "mod c dig o/p pol 1", true, "mod c rel o/p pol 1"},
    {"TW420A", Module('c', 3), "mod c dig o/p pol 3", false},
    {"TW420A", Module('c', 3), "module c analog o/p source 1", false},
    {"TW420A", Module('c', 3), "module c analog o/p source 3", true},
    {"TW420A", Module('c', 3), "module c analog o/p ma high 3", true},
    {"TW420A", Module('d', 7), "module d option type", true},
    {"TW420A", Module('f', 5), "module f serial baud rate", true},
    {"TW420A",
     [](auto& s) {
         s.Module_at('f').type.value = 5;
         s.serial_type.value = 0;
     },
     "block check character", true},
    {"TW420A",
     [](auto& s) {
         s.Module_at('f').type.value = 5;
         s.serial_type.value = 1;
     },
     "block check character", false},
    {"TW420A", Module('e', 4), "module e relay 1 source", false},
    {"BX630", Module('g', 5), "module g serial baud rate", true},
    {"BX630", Module('e', 5), "module e type", false},
    {"BZ630", Module('e', 1), "module e relay 3 source", true},
    {"BZ630", Module('e', 1), "module e relay 4 source", false},
    {"BZ630", Module('e', 3), "module e relay 2 source", true, "module e digop 2 source"},
    {"BZ630", Module('e', 3), "module e analog o/p ma low 2", true},
    {"BZ630", Module('e', 2), "mod e dig o/p src 1", false},
    {"BZ630", as_standard, "datalogging group 1", false},

    // Memory card
    {"BZ630", [](auto& s) { s.mem_channels.value = 9; }, "mem chan src 10", false},
    {"BZ630", [](auto& s) { s.mem_channels.value = 10; }, "mem chan src 10", true},
    {"TW420A", [](auto& s) { s.mem_channels.value = 0; }, "mem channels", true},

    // Frames
    {"BZ630", Frame(2, 11, 4), "frame 11 sc1 2", true, "Page 2 frame 11 source 1"},
    {"BZ630", Frame(2, 11, 4), "frame 11 on 2", true, "Page 2 frame 11 on source"},
    {"BZ630", Frame(2, 11, 4), "frame 11 off 2", true, "Page 2 frame 11 off source"},
    {"BZ630", Frame(2, 11, 4), "frame 11 sc2 2", false},
    {"BZ630", Frame(1, 3, 0), "frame 3 tp 1", true, "Page 1 frame 3 type"},
    {"BZ630", Frame(1, 10, 5), "frame 10 sc2 1", true, "Page 1 frame 10 source 2"},
    {"TW420A", Frame(1, 2, 3), "frame 2 digital source 1", true, "Page 1 frame 2 source"},
    {"TW420A", Frame(1, 2, 3), "frame 2 analog source 1", false},
    {"TW420A", Frame(1, 2, 3), "frame 2 lower line type 1", false},
    {"TW420A", Frame(1, 2, 2), "frame 2 analog source 1", true, "Page 1 frame 2 totaliser"},
    {"TW420A", Frame(1, 2, 1), "frame 2 analog source 1", true, "Page 1 frame 2 source"},
    {"TW420A", Frame(1, 2, 1), "frame 2 lower line type 1", false},
    {"TW420A", Frame(2, 4, 4), "frame 4 tp 2", true, "Page 2 frame 4 type"},
    {"TW420A", Frame(2, 4, 4), "frame 4 lower line type 2", false},
    {"TW420A", Frame(2, 4, 4), "frame 4 totaliser id 2", false},

    // Traces
    {"BZ630", Trace(7, TraceFunction::none), "trace 7 function", true},
    {"BZ630", Trace(7, TraceFunction::none), "trend 7 source", false},
    {"BZ630", Trace(7, TraceFunction::none), "event 7 high source", false},
    {"BZ630", Trace(7, TraceFunction::none), "primary 7 trace color", false},
    {"BZ630", Trace(7, TraceFunction::none), "zone 7 number", false},
    {"BZ630", Trace(7, TraceFunction::none), "zone 7 left margin", true},
    {"BZ630", Trace(12, TraceFunction::trend), "zone 12 number", true, "trace 12 zone number"},
    {"BZ630", Trace(12, TraceFunction::trend), "event 12 low source", false},
    {"BZ630", Trace(10, TraceFunction::event), "secondary 10 trace color", true},
    {"TW420A", Trace(3, TraceFunction::event), "event 3 zone", true},
    {"TW420A", Trace(3, TraceFunction::event), "trend 3 source", false},

    // Totalisers
    {"BX630", Totaliser(11, 1), "totalizer 11 dig source", false},
    {"BX630", Totaliser(11, 1), "totalizer 11 ana source", true},
    {"BX630", Totaliser(11, 1), "tot 11 count rate", true},
    {"BX630", Totaliser(11, 2), "totalizer 11 ana source", false},
    {"BX630", Totaliser(11, 2), "tot 11 count rate", false},
    {"BX630", Totaliser(11, 2), "tot 11 cut off", false},
    {"BX630", Totaliser(11, 2), "totalizer 11 dig source", true},
    {"BX630", Totaliser(11, 3), "tot 11 units", false},
    {"BX630", Totaliser(11, 3), "tot print all", true},
    {"BX630", Totaliser(4, 0), "totalizer 4 type", true},
    {"TW420A", as_standard, "totalizer 2 ana source", true},
    {"TW420A", as_standard, "tot 2 print pen", true},
    {"TW420A", as_standard, "tot 2 units", false},
    {"TW420A", [](auto& s) { s.totalizer_ana_source[2].value = 5; }, "tot 2 preset units", false},
    {"TW420A", [](auto& s) { s.totalizer_ana_source[2].value = 5; }, "tot 2 preset ten millions",
     true},
    {"TW420A", [](auto& s) { s.totalizer_ana_source[2].value = 5; }, "tot 2 units", true},

    // Maths blocks
    {"BZ630", Maths(3, 2), "maths 3 operand 1", true, "maths 3 wet bulb source"},
    {"BZ630", Maths(3, 2), "maths 3 operand 3", false},
    {"BZ630", Maths(3, 2), "maths 3 operator 2", false},
    {"BZ630", Maths(3, 2), "maths 3 eng high", true},
    {"BZ630", Maths(3, 2), "maths 3 tag", true},
    {"BZ630", Maths(1, 5), "maths 1 mass scale const", true, "maths 1 target temp"},
    {"BZ630", Maths(1, 5), "maths 1 mass ref dp", true, "maths 1 Z factor dp's"},
    {"BZ630", Maths(1, 5), "maths 1 mass ref", true, "maths 1 Z factor"},
    {"BZ630", Maths(1, 5), "maths 1 mass scale const dp", true, "maths 1 target temp dp's"},
    {"BZ630", Maths(1, 5), "maths 1 operand 1", true, "maths 1 temp input source"},
    {"BZ630", Maths(1, 5), "maths 1 f start", true, "maths 1 count source"},
    {"BZ630", Maths(1, 5), "maths 1 f reset", true, "maths 1 reset source"},
    {"BZ630", Maths(1, 5), "maths 1 hival src", false},
    {"BZ630", Maths(1, 0), "maths 1 function", true},
    {"BZ630", Maths(1, 0), "maths 1 tag", false},
    {"BZ630", Maths(1, 9), "maths 1 eng high", true},
    {"BZ630", Maths(1, 9), "maths 1 tag", false},
    {"BZ630", Maths(1, 7), "maths 1 f start", true, "maths 1 max val reset source"},
    {"BZ630", Maths(1, 8), "maths 1 operand 1", true, "maths 1 min val source"},
    {"BZ630", Maths(2, 6), "maths 2 mass scale const", true, "maths 2 time average time"},
    {"BZ630", Maths(2, 6), "maths 2 mass scale const dp", false},
    {"BZ630", Maths(4, 1), "maths 4 hival src", true},
    {"BZ630", Maths(4, 1), "maths 4 operator 3", true},
    {"BZ630", Maths(4, 1), "maths 4 mass ref", false},
    {"BZ630", Maths(4, 3), "maths 4 operand 3", true, "maths 4 pressure source"},
    {"BZ630", as_standard, "maths constant 5", true},
    {"BZ630", as_standard, "maths const dp 5", false},
    {"TW420A", Maths_of_constants(2, 5), "maths 2 constant a", true},
    {"TW420A", Maths_of_constants(2, 5), "maths 2 constant a dp", false},
    {"TW420A", Maths_of_constants(2, 5), "maths 2 operand 1", false},
    {"TW420A", Maths(2, 5), "maths 2 display full scale", false},
    {"TW420A", Maths(2, 5), "maths 2 units", false},
    {"TW420A", Maths(2, 5), "maths 2 input a type", false},
    {"TW420A", Maths(2, 5), "maths 2 function", true},
    {"TW420A",
     [](auto& s) {
         Maths_of_constants(2, 5)(s);
         s.tw420_maths_input[2][3].type.value = 2;
     },
     "maths 2 operand 1", true},
    {"TW420A", Maths(1, 12), "maths 1 input a type", true, "Maths 1 Wet bulb type"},
    {"TW420A", Maths(1, 12), "maths 1 input b type", true, "Maths 1 Dry bulb type"},
    {"TW420A", Maths(1, 12), "maths 1 tag", false},
    {"TW420A", Maths_of_constants(1, 12), "maths 1 operand 1", false},
    {"TW420A", Maths(1, 10), "maths 1 pres ref", true},
    {"TW420A", Maths(1, 10), "maths 1 temperature units", true},
    {"TW420A", Maths(1, 10), "maths 1 scaling const/target temp", true, "Maths 1 scaling const"},
    {"TW420A", Maths(1, 10), "maths 1 display dp", false},
    {"TW420A", Maths(1, 14), "maths 1 function", false},
    {"TW420A", Maths(1, 13), "maths 1 constant b", true, "Maths 1 target temp"},
    {"TW420A", Maths(1, 13), "maths 1 constant b dp", false},
    {"TW420A", Maths(1, 13), "maths 1 f value start source", true},
    {"TW420A", Maths(1, 13), "maths 1 operand 1", true, "Maths 1 temp i/p source"},
    {"TW420A", Maths(1, 13), "maths 1 units", false},
    {"TW420A", Maths(3, 10), "maths 3 temp ref/z-factor", true, "Maths 3 ref temp"},
    {"TW420A", Maths(3, 0), "maths 3 display zero", false},
    {"TW420A", as_standard, "maths constant 3", false},

    // Logic equations end at their first end operator or element.
    {"BZ630", [](auto& s) { s.log_operator[4][1].value = 0; }, "log 4 operand 1", true},
    {"BZ630", [](auto& s) { s.log_operator[4][1].value = 0; }, "log 4 operator 1", true},
    {"BZ630", [](auto& s) { s.log_operator[4][1].value = 0; }, "log 4 operand 2", false},
    {"BZ630", [](auto& s) { s.log_operator[4][1].value = 2; }, "log 4 operand 2", true},
    {"TW420A",
     [](auto& s) {
         for (auto& element : s.logic_element[10])
             element.value = 5;
         s.logic_element[10][3].value = end_element;
     },
     "logic 10 element 2", true},
    {"TW420A", [](auto& s) { s.logic_element[10][3].value = end_element; }, "logic 10 element 3",
     false},
    {"TW420A", [](auto& s) { s.logic_element[10][3].value = end_element; }, "logic 10 element 4",
     false},
    {"TW420A",
     [](auto& s) {
         for (auto& element : s.logic_element[1])
             element.value = 5;
     },
     "logic 1 element 16", true},
};

TEST(RecorderLineFilters, KeepTheLinesThatTheConfigurationUses) {
    std::map<QString, std::unique_ptr<Bench>> benches;
    for (const Case& c : cases) {
        auto& bench = benches[c.model];
        if (!bench)
            bench = std::make_unique<Bench>(c.model);
        bench->workspace.New_configuration();
        RecorderStore& store = bench->workspace.recorder_store();
        c.setup(store);

        ReportLine line{c.name};
        Filter_recorder_line(store, bench->workspace.model(), c.name, line);
        EXPECT_EQ(line.printed, c.printed) << c.model << ' ' << c.name;
        if (c.printed) {
            EXPECT_EQ(line.label, QString(c.label ? c.label : c.name)) << c.model << ' ' << c.name;
        }
    }
}

// A row that a filter can print is in a report group, or it could never be printed.
TEST(RecorderLineFilters, EveryRowThatTheyCanPrintBelongsToAGroup) {
    const std::pair<const char*, const char*> rows[] = {
        {"BZ630", "maths 4 hival src"}, {"BZ630", "maths 4 hival reset"},
        {"BZ630", "maths 4 loval src"}, {"BZ630", "maths 4 loval reset"},
        {"BZ630", "tot 3 preset dp"},   {"TW420A", "logic 10 element 16"},
    };
    for (const auto& [model, name] : rows) {
        Bench bench(model);
        EXPECT_FALSE(bench.Parameter_named(name).row().repgroup.isEmpty()) << model << " " << name;
    }
}

TEST(RecorderLineFilters, LeaveTheOtherModelsAlone) {
    Bench bench("BZ630");
    const Model& q420 = Model_named("Q420");
    ReportLine line{"A4 input type"};
    Filter_recorder_line(bench.workspace.recorder_store(), q420, line.label, line);
    EXPECT_TRUE(line.printed);
}

}  // namespace
}  // namespace quillon
