#include "support/window_bench.h"

namespace quillon {
namespace {

/// A box or list of a page, and whether what a test does to it marks a change.
struct Field {
    const char* model;
    const char* page;
    const char* name;
    bool marks_change;
    /// A row set before the page opens, for a field that the standard configuration hides.
    const char* record = nullptr;
    int value = 0;
};

/// The field's page, open with no change marked.
struct OpenPage {
    explicit OpenPage(const Field& field) : bench(field.model), page(Opened(bench, field)) {
        bench.workspace.Set_changes_made(false);
        file_before = bench.File_bytes();
    }

    static User Opened(WindowBench& bench, const Field& field) {
        if (field.record)
            bench.Value(field.record) = field.value;
        return bench.Open(field.page);
    }

    bool Changes_made() const { return bench.workspace.changes_made(); }
    bool File_changed() const { return bench.File_bytes() != file_before; }

    WindowBench bench;
    User page;
    QByteArray file_before;
};

std::string Where(const Field& field) {
    return std::string(field.model) + " " + field.page + " " + field.name;
}

// Some pages mark a change on every key typed into a box, others only when Enter or leaving the
// box commits it. Either way a key stores nothing, and Enter marks the change.
TEST(MarkingAChange, AKeyMarksItOnlyWhereItsPageSaysSoAndStoresNothing) {
    const Field boxes[] = {
        {"Q420", "Form1", "Text6", true},      // proportional band
        {"Q470", "Form20", "Text1", true},     // setup password
        {"Y480", "Form47", "Text2", true},     // engineering value of breakpoint 1
        {"TO420", "Form86", "Text1", true},    // setup password
        {"TO420", "Form86", "Text2", false},   // normal chart speed
        {"TO420", "Form86", "Text3", false},   // fast chart speed
        {"TO420", "Form88", "Text3", true},    // pen 1 range high
        {"BX630", "Form29", "Text1", true},    // chart speed 1
        {"BZ630", "Form25", "Text6", true},    // filter time
        {"BZ630", "Form28", "Text1", true},    // on time of real-time alarm 1
        {"BZ630", "Form30", "Text2", true},    // scale print interval
        {"BZ630", "Form38", "Text5", true},    // maths result high
        {"TW420A", "Form78", "Text5", false},  // maths result high
        {"TW420A", "Form78", "Text8", false},  // maths result low
        {"TW420A", "Form81", "Text2", false},  // scale full scale
        {"TW420A", "Form81", "Text3", true},   // scale zero
        {"TW420B", "Form29", "Text4", true},   // chart length
        {"TW420B", "Form82", "Text3", true},   // second access code
        {"Q860", "Form50", "Text5", true},     // input 1 filter time
        {"Q860", "Form51", "Text1", false},    // alarm 1 trip
        {"Q860", "Form52", "Text10", false},   // local setpoint value 1
        {"Q860", "Form53", "Text1", false},    // power fail recovery time
        {"Q860", "Form54", "Text2", false},    // setup password
        {"Q860", "Form55", "Text1", false},    // modbus address
        {"Q860", "Form56", "Text5", false},    // proportional band 1
        {"Q860", "Form58", "Text1", false},    // lineariser 1 breakpoint X1
        {"Q860", "Form60", "Text1", false},    // delay timer 1 time delay
        {"Q860", "Form61", "Text1", false},    // alarm 1 on time
        {"Q860", "Form63", "Text1", false, "maths block 1 type", 3},   // averaging time
        {"Q860", "Form63", "Text2", true},                             // constant value
        {"Q860", "Form63", "Text3", true},                             // constant chosen
        {"Q860", "Form63", "Text4", true, "maths block 1 type", 3},    // block's eng high
        {"Q860", "Form65", "Text1", false},                            // output 1 mA high
        {"Q860", "Form66", "Text1", false, "control output type", 4},  // valve travel time
        {"Q730", "Form50", "Text3", true},                             // input 1 engineering high
        {"Q730", "Form54", "Text6", false},                            // bargraph increment
        {"Q730", "Form55", "Text2(1)", false},                         // float register 1 source
        {"Q730", "Form67", "Text1", false},                            // power down time
        {"Q740", "Form50", "Text4", true},                             // input 1 engineering low
        {"Q740", "Form52", "Text18", false},                           // ramp rate
        {"Q740", "Form54", "Text4", false},                            // profile operator code
        {"Q740", "Form68", "Text6", false},                            // program 1 start
        {"Q740", "Form69", "Text2", false},                            // segment 1 end level
    };
    for (const Field& box : boxes) {
        const OpenPage open(box);
        open.page.Type(box.name, "7");
        EXPECT_EQ(open.Changes_made(), box.marks_change) << Where(box);
        EXPECT_FALSE(open.File_changed()) << Where(box);
        open.page.Press(box.name, Qt::Key_Return);
        EXPECT_TRUE(open.Changes_made()) << Where(box);
    }
}

// Leaving a box without typing in it stores nothing. Most pages count it as a change all the
// same; a box that commits on Enter alone, or whose text is its value, does not.
TEST(MarkingAChange, LeavingABoxUneditedMarksItOnlyWhereItsPageSaysSo) {
    const char* const template_record = "template application";
    constexpr int cascade = 11;
    const Field boxes[] = {
        {"Q420", "Form1", "Text6", true},                               // proportional band
        {"Q630", "Form11", "Text2", false},                             // configuration title
        {"TO420", "Form86", "Text2", true},                             // normal chart speed
        {"Q860", "Form55", "Text1", false},                             // modbus address
        {"Q860", "Form56", "Text22", true},                             // approach band 1
        {"Q860", "Form56", "Text23", false, template_record, cascade},  // slave approach band
        {"Q860", "Form60", "Text1", true},                              // delay timer 1 time delay
        {"Q730", "Form55", "Text2(1)", true},                           // float register 1 source
        {"Q730", "Form67", "Text1", false},                             // power down time
        {"Q730", "Form67", "Text2", false},                             // segment time adjust
        {"Q740", "Form68", "Text6", true},                              // program 1 start
    };
    for (const Field& box : boxes) {
        const OpenPage open(box);
        open.page.Press(box.name, Qt::Key_Tab);
        EXPECT_EQ(open.Changes_made(), box.marks_change) << Where(box);
        EXPECT_FALSE(open.File_changed()) << Where(box);
    }
}

// Picking the entry that a list already shows runs its page's handler as any pick does. Where
// that handler marks a change after its work, the pick marks one, though nothing is stored.
TEST(MarkingAChange, PickingTheShownEntryAgainMarksItWhereItsPageMarksEveryPick) {
    const Field lists[] = {
        {"Q420", "Form1", "Combo1", true},      // control action
        {"Q420", "Form6", "Combo2", true},      // input configuration, which keeps its range
        {"Q470", "Form22", "Combo4", true},     // alarm hysteresis
        {"Q480", "Form21", "Combo1", true},     // totaliser set-up
        {"TO420", "Form86", "Combo1", true},    // relay sources
        {"TO420", "Form87", "Combo1", true},    // alarm 1 type
        {"BX630", "Form31", "Combo3", true},    // module in position E
        {"BZ630", "Form25", "Combo2", false},   // channel shown
        {"BZ630", "Form25", "Combo4", true},    // broken-sensor drive
        {"BZ630", "Form27", "Combo1", false},   // alarm shown
        {"BZ630", "Form27", "Combo4", true},    // acknowledge type
        {"BZ630", "Form29", "Combo6", true},    // printing speed
        {"BZ630", "Form30", "Combo1", false},   // trace shown
        {"BZ630", "Form30", "Combo4", true},    // primary trace colour
        {"BZ630", "Form31", "Combo1", true},    // number of input channels
        {"BZ630", "Form33", "Combo1", false},   // module position shown
        {"BZ630", "Form38", "Combo2", true},    // maths function
        {"BZ630", "Form45", "Combo1", true},    // frame type
        {"TW420A", "Form25", "Combo3", true},   // lineariser type
        {"TW420A", "Form27", "Combo2", true},   // type of process alarm A
        {"TW420A", "Form71", "Combo2", true},   // module in position B
        {"TW420A", "Form72", "Combo1", true},   // value print shown
        {"TW420A", "Form81", "Combo1", false},  // scale shown
        {"TW420A", "Form81", "Combo2", true},   // scale print pen
        {"TW420B", "Form29", "Combo4", true},   // chart type
        {"TW420B", "Form71", "Combo1", true},   // number of input channels
        {"TW420B", "Form84", "Combo1", true},   // user language
        {"TW420B", "Form85", "Combo1", false},  // module position shown
        {"Q860", "Form49", "Combo3", true},     // control output type
        {"Q860", "Form49", "Combo12", true},    // mains frequency
        {"Q860", "Form50", "Combo1", false},    // analog input shown
        {"Q860", "Form50", "Combo4", true},     // broken sensor drive
        {"Q860", "Form51", "Combo1", true},     // alarm 1 type
        {"Q860", "Form53", "Combo2", true},     // pv fail action
        {"Q860", "Form56", "Combo1", true},     // tune parameter 1
        {"Q860", "Form57", "Combo1", true},     // option board type
        {"Q860", "Form58", "Combo1", false},    // lineariser 1 breakpoints shown
        {"Q860", "Form58", "Combo3", true},     // custom lineariser 1 source
        {"Q860", "Form59", "Combo9", true},     // process variable 1 source
        {"Q860", "Form60", "Combo1", true},     // delay timer 1 source
        {"Q860", "Form62", "Combo1", false},    // equation shown
        {"Q860", "Form62", "Combo2", true},     // operand 1
        {"Q860", "Form63", "Combo1", false},    // block shown
        {"Q860", "Form63", "Combo2", true},     // block type
        {"Q860", "Form65", "Combo2", true},     // relay 1 source
        {"Q860", "Form65", "Combo6", true},     // output 1 type
        {"Q730", "Form52", "Combo1", true},     // local setpoint source 1
        {"Q730", "Form55", "Combo2", true},     // serial parity
        {"Q730", "Form67", "Combo1", true},     // time units
        {"Q740", "Form54", "Combo1", true},     // operator local-cascade display
        {"Q740", "Form68", "Combo1", true},     // program 1 digital source
        {"Q740", "Form69", "Combo1", true},     // segment 1 guaranteed hysteresis
    };
    for (const Field& list : lists) {
        const OpenPage open(list);
        const auto& box = open.page.Find<QComboBox>(list.name);
        ASSERT_GE(box.currentIndex(), 0) << Where(list) << " shows no entry";
        open.page.Pick(list.name, box.currentData().toInt());
        EXPECT_EQ(open.Changes_made(), list.marks_change) << Where(list);
        EXPECT_FALSE(open.File_changed()) << Where(list);
    }
}

}  // namespace
}  // namespace quillon
