// Boxes whose Enter and whose leaving do different things. A command that acts while the user is
// typing (here Save) takes the text as leaving the box does.

#include "support/window_bench.h"

namespace quillon {
namespace {

enum class Ending { enter, tab, save };

const char* Name_of(Ending ending) {
    switch (ending) {
        case Ending::enter:
            return "Enter";
        case Ending::tab:
            return "Tab";
        case Ending::save:
            return "Save";
    }
    return "";
}

using Preparation = std::function<void(WindowBench&)>;
using Check = std::function<void(WindowBench&, const User&)>;

Preparation Hardware_assignment(int assignment) {
    return [assignment](WindowBench& bench) {
        bench.Open("Form4").Pick("Combo6", assignment);
        bench.Value("remote setpoint range low") = 7;
        bench.Value("remote setpoint range high") = 8;
    };
}

// Process alarm A at work on channel a1, which has one decimal place.
void Alarm_a_on_a1(WindowBench& bench) {
    bench.Value("paa type") = 1;
    bench.Value("paa source") = 1;
    bench.Value("a1 engineering decimal places") = 1;
}

Check Ticked(const char* box, bool ticked) {
    return [=](WindowBench&, const User& page) { EXPECT_EQ(page.Is_ticked(box), ticked); };
}

Check Stored(const char* record, int value) {
    return [=](WindowBench& bench, const User&) { EXPECT_EQ(bench.Value(record), value); };
}

Check Both(Check one, Check other) {
    return [=](WindowBench& bench, const User& page) {
        one(bench, page);
        other(bench, page);
    };
}

Check Bar_at(const char* bar, int position) {
    return [=](WindowBench&, const User& page) {
        EXPECT_EQ(page.Find<QScrollBar>(bar).value(), position);
    };
}

TEST(EnterAndLeaving, EachBoxDoesOnEnterAndOnLeavingWhatItsPageSays) {
    constexpr int cool_on_relay_2 = 3;
    constexpr int output_functions_free = 6;
    const Check remote_setpoint_high_alone =
        Both(Stored("remote setpoint range low", 7), Stored("remote setpoint range high", 50));
    const Check remote_setpoint_untouched =
        Both(Stored("remote setpoint range low", 7), Stored("remote setpoint range high", 8));
    const struct {
        const char* model;
        const char* page;
        Preparation setup;
        const char* box;
        const char* typed;
        Ending ending;
        Check holds;
    } cases[] = {
        // A cycle time typed down to on/off ticks its on/off box on Enter only.
        {"Q420", "Form1", {}, "Text3", "0.9", Ending::enter, Ticked("Check3D1", true)},
        {"Q420", "Form1", {}, "Text3", "0.9", Ending::tab, Ticked("Check3D1", false)},
        {"Q630", "Form1", Hardware_assignment(cool_on_relay_2), "Text4", "0.9", Ending::enter,
         Ticked("Check3D2", true)},
        {"Q630", "Form1", Hardware_assignment(cool_on_relay_2), "Text4", "0.9", Ending::tab,
         Ticked("Check3D2", false)},
        // Leaving the engineering high copies it alone to the remote setpoint; Enter copies both
        // ends, but never with the outputs free.
        {"Q630", "Form6", Hardware_assignment(output_functions_free), "Text4", "50", Ending::enter,
         remote_setpoint_untouched},
        {"Q630", "Form6", Hardware_assignment(output_functions_free), "Text4", "50", Ending::tab,
         remote_setpoint_high_alone},
        {"Q630", "Form6", Hardware_assignment(output_functions_free), "Text4", "50", Ending::save,
         remote_setpoint_high_alone},
        // A value at the sentinel greys its box, and the word it then shows is never read back.
        {"Q420", "Form9", {}, "Text2", "2000", Ending::enter, Stored("configured output", 1101)},
        {"Q420", "Form19", {}, "Text11", "2000", Ending::enter, Stored("repeats", 100)},
        // Where the bar would stay on leaving, typed text carries its bar all the same.
        {"BZ630", "Form27", Alarm_a_on_a1, "Text1", "12.5", Ending::tab, Bar_at("HScroll1", 125)},
        {"BZ630", "Form27", Alarm_a_on_a1, "Text2", "45", Ending::tab, Bar_at("HScroll3", 45)},
    };
    for (const auto& [model, page_name, setup, box, typed, ending, holds] : cases) {
        SCOPED_TRACE(testing::Message()
                     << model << " " << page_name << " " << box << " " << Name_of(ending));
        WindowBench bench(model);
        if (setup)
            setup(bench);
        const User page = bench.Open(page_name);
        page.Type(box, typed);
        switch (ending) {
            case Ending::enter:
                page.Press(box, Qt::Key_Return);
                break;
            case Ending::tab:
                page.Press(box, Qt::Key_Tab);
                break;
            case Ending::save:
                bench.Save_and_reopen();
                break;
        }
        holds(bench, page);
    }
}

}  // namespace
}  // namespace quillon
