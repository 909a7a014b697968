#include <QGroupBox>

#include "support/window_bench.h"

namespace quillon {
namespace {

/// What a box shows for a stored value when its page comes up, and after the user commits.
struct Shown {
    const char* model;
    const char* form;
    const char* box;
    const char* record;
    int stored;
    const char* at_refresh;
    const char* typed = nullptr;
    const char* after_enter = nullptr;
};

TEST(ControllerPages, WholeNumbersKeepTheirPointAndWordsShowWhenTheyStandForTheValue) {
    for (const Shown& c : {
             Shown{"Q860", "Form53", "Text1", "power fail recovery time", 12, "12.", "7", "7."},
             {"Q860", "Form53", "Text2", "pv fail default output", 1101, "Last"},
             {"Q860", "Form53", "Text2", "pv fail default output", 1100, "110.0", "25", "25.0"},
             // Typing shows the word only where the bar moves to the value it stands for.
             {"Q860", "Form53", "Text7", "output slew rate", 0, "off", "0", "0.00"},
             {"Q860", "Form53", "Text7", "output slew rate", 5, "0.05", "off", "off"},
             {"Q860", "Form53", "Text2", "pv fail default output", 1100, "110.0", "110.1", "Last"},
             {"Q860", "Form51", "Text3", "alarm 1 time hyst", 5, "5.", "6", "6."},
             {"Q860", "Form54", "Text2", "setup password", 1234, "1234.", "42", "42."},
             {"Q730", "Form54", "Text6", "bargraph increment", 5, "5.", "3", "3."},
             {"Q860", "Form50", "Text5", "input 1 filter", 3, "3.", "4", "4."},
             {"Q860", "Form55", "Text1", "modbus address", 17, "17.", "5", "5."},
             {"Q740", "Form55", "Text2(1)", "ieee float value 1 register source", 0, "Off", "3",
              "3."},
             {"Q730", "Form56", "Text9", "integral action time 1", 0, "off", "12", "12."},
             {"Q730", "Form56", "Text1", "cycle time output 1", 9, "on/off", "2", "2.0"},
             {"Q860", "Form58", "Text1", "lin 1 breakpoint x1", 455, "45.5", "50", "50.0"},
         }) {
        SCOPED_TRACE(testing::Message() << c.model << " " << c.form << " " << c.box);
        WindowBench bench(c.model);
        bench.Value(c.record) = c.stored;
        const User page = bench.Open(c.form);
        EXPECT_EQ(page.Text(c.box), c.at_refresh);
        if (c.typed) {
            page.Enter(c.box, c.typed);
            EXPECT_EQ(page.Text(c.box), c.after_enter);
        }
    }
}

TEST(ControllerPages, AMovedBarShowsTheValueThroughItsPoint) {
    WindowBench bench("Q860");
    bench.Value("alarm 1 time hyst") = 5;
    const User page = bench.Open("Form51");
    page.Press("HScroll3", Qt::Key_Right);
    EXPECT_EQ(page.Text("Text3"), "6.");
}

TEST(ControllerPages, FramesStandEvenWhereTheModelHidesOrFixesTheirRows) {
    for (const auto& [model, form, inside, title] : {
             std::tuple{"Q860", "Form49", "Combo2", "Templates"},
             {"Q860", "Form49", "Combo4", "Control action"},
             {"Q860", "Form49", "Combo12", "Mains frequency"},
             {"Q860", "Form50", "Text1", "Electrical range"},
             {"Q860", "Form50", "Text3", "Engineering range"},
             {"Q860", "Form58", "Combo3", "Lineariser 1"},
             {"Q860", "Form58", "Combo4", "Lineariser 2"},
             // Uncaptioned: the bargraph's frame stands empty, the float registers' holds rows.
             {"Q860", "Form54", "Text6", ""},
             {"Q860", "Form55", "Text2(1)", ""},
         }) {
        SCOPED_TRACE(testing::Message() << model << " " << form << " " << inside);
        WindowBench bench(model);
        const User page = bench.Open(form);
        const QGroupBox* frame = Frame_around(page.Find(inside));
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->isVisible());
        EXPECT_EQ(frame->title(), title);
    }
}

}  // namespace
}  // namespace quillon
