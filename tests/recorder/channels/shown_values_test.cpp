#include <QGroupBox>

#include "support/window_bench.h"

namespace quillon {
namespace {

/// A box as it reads when its page is brought up, or just after `typed` has been entered.
struct ShownValue {
    const char* model;
    const char* page;
    const char* box;
    const char* row;
    int stored;
    const char* typed;  ///< Empty: the page is only brought up.
    const char* expected;
};

// Many boxes show a whole number as stored when the page is brought up, and through their
// decimal places, point included, once a value has been entered.
constexpr ShownValue shown_values[] = {
    {"BX630", "Form32", "Text1", "level 1 password", 1234, "", "1234"},
    {"BX630", "Form32", "Text1", "level 1 password", 1234, "42", "42."},
    {"BZ630", "Form32", "Text3", "level 3 password", 7, "", "7"},
    {"BZ630", "Form32", "Text3", "level 3 password", 7, "7", "7."},
    {"TW420A", "Form82", "Text2", "access 2 security password", 12, "", "12"},
    {"TW420A", "Form82", "Text2", "access 2 security password", 12, "12", "12."},
    {"TW420B", "Form82", "Text3", "access 3 security password", 5, "", "5"},
    {"TW420B", "Form82", "Text3", "access 3 security password", 5, "9", "9."},
    {"BX630", "Form25", "Text6", "a1 filter time", 30, "", "30"},
    {"BX630", "Form25", "Text6", "a1 filter time", 30, "30", "30."},
    {"BX630", "Form25", "Text6", "a1 filter time", 3, "", "Off"},
    {"BZ630", "Form25", "Text6", "a1 filter time", 30, "4", "Off"},
    {"TW420A", "Form25", "Text6", "a1 filter time", 3, "", "3"},
    {"TW420A", "Form25", "Text6", "a1 filter time", 3, "0", "Off"},
    {"BX630", "Form25", "Text5", "a1 broken sensor level", 10, "", "10"},
    {"BZ630", "Form25", "Text5", "a1 broken sensor level", 10, "20", "20."},
    {"TW420B", "Form25", "Text5", "a1 broken sensor level", 125, "", "12.5"},
    {"TW420B", "Form25", "Text5", "a1 broken sensor level", 125, "20", "20.0"},
    {"BZ630", "Form27", "Text2", "paa time hysteresis", 30, "", "30."},
    {"BZ630", "Form27", "Text2", "paa time hysteresis", 30, "5", "5."},
    {"BX630", "Form27", "Text1", "paa trip", 40, "", "4.0"},
    {"TW420A", "Form81", "Text1", "scale print interval", 30, "", "30."},
    {"TW420A", "Form81", "Text1", "scale print interval", 30, "9", "Off"},
    {"BX630", "Form29", "Text1", "chart speed 1", 20, "", "20."},
    // Where a typed zone moves the bar, the bar's move writes it out plainly.
    {"BZ630", "Form30", "Text4", "zone 1 number", 2, "", "2"},
    {"BZ630", "Form30", "Text4", "zone 1 number", 2, "3", "3"},
    {"BZ630", "Form30", "Text4", "zone 1 number", 2, "2", "2."},
    {"BZ630", "Form30", "Text4", "zone 1 number", 0, "0.4", "0."},
    // These are written out as plain digits at every moment.
    {"BZ630", "Form33", "Text10", "module e type", 3, "4", "4"},
};

TEST(RecorderShownValues, WholeNumbersAndWordsReadAsTheirMomentShowsThem) {
    for (const ShownValue& box : shown_values) {
        SCOPED_TRACE(std::string(box.model) + " " + box.page + " " + box.box + " after \"" +
                     box.typed + "\"");
        WindowBench bench(box.model);
        bench.Value("paa type") = 1;
        bench.Value("paa source") = 1;
        bench.Value(box.row) = box.stored;
        const User page = bench.Open(box.page);
        if (*box.typed)
            page.Enter(box.box, box.typed);
        EXPECT_EQ(page.Text(box.box), box.expected);
    }
}

// Choosing the engineering places, by a button or by the decimals typed into the range, shows
// the fault level again through its point, until the page is brought up again or another
// channel is chosen, which shows every value as stored again.
TEST(RecorderShownValues, ChoosingTheEngineeringPlacesShowsTheFaultLevelThroughItsPoint) {
    WindowBench bench("BZ630");
    bench.Value("a1 broken sensor level") = 25;
    bench.Value("a1 engineering decimal places") = 1;
    const User page = bench.Open("Form25");
    EXPECT_EQ(page.Text("Text5"), "25");
    page.Enter("Text4", "100.5");  // The same places.
    EXPECT_EQ(page.Text("Text5"), "25");
    page.Click("Option3D8(2)");
    EXPECT_EQ(page.Text("Text5"), "25.");

    bench.Open("Form27");
    bench.Open("Form25");
    EXPECT_EQ(page.Text("Text5"), "25");
    page.Enter("Text3", "-1.125");
    page.Enter("Text6", "30");
    EXPECT_EQ(page.Text("Text5"), "25.");
    EXPECT_EQ(page.Text("Text6"), "30.");
    page.Pick("Combo2", 2);
    page.Pick("Combo2", 1);
    EXPECT_EQ(page.Text("Text5"), "25");
    EXPECT_EQ(page.Text("Text6"), "30");
    EXPECT_EQ(bench.Value("a1 broken sensor level"), 25);
}

/// The frames that a page shows, by their titles, once `row` holds `value`.
struct ShownFrames {
    const char* model;
    const char* page;
    const char* row;
    int value;
    QStringList titles;
};

QStringList Shown_frames(const User& page) {
    QStringList titles;
    for (const QGroupBox* frame : page.window().findChildren<QGroupBox*>()) {
        if (frame->isVisible())
            titles << frame->title();
    }
    return titles;
}

TEST(RecorderShownFrames, AFrameStandsWhereItsRowsAreAllHidden) {
    const ShownFrames pages[] = {
        {"BZ630", "Form30", "trace 1 function", 0, {"", "Function = None", "", "Colours", "Zone"}},
        {"BZ630", "Form30", "trace 1 function", 2, {"", "Function = Event", "", "Colours", "Zone"}},
        {"TW420A", "Form77", "trace 1 function", 0, {"", "Function = None"}},
        {"TW420A", "Form77", "trace 1 function", 1, {"", "Function = Trend"}},
        {"TW420A", "Form77", "trace 1 function", 2, {"", "Function = Event", "Zone"}},
        // A BX630 has none of the operating pages that a BZ630 enables here.
        {"BX630", "Form32", "view signals page", 1, {"", "", "", ""}},
        {"BZ630", "Form32", "view signals page", 1, {"", "", "", ""}},
    };
    for (const ShownFrames& shown : pages) {
        SCOPED_TRACE(std::string(shown.model) + " " + shown.page + " " + shown.row + " " +
                     std::to_string(shown.value));
        WindowBench bench(shown.model);
        bench.Value(shown.row) = shown.value;
        EXPECT_EQ(Shown_frames(bench.Open(shown.page)), shown.titles);
    }
}

}  // namespace
}  // namespace quillon
