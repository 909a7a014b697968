// What the pages show of a stored value, and which of their frames stand, at each moment.

#include <QGroupBox>

#include "support/window_bench.h"

namespace quillon {
namespace {

using Values = std::map<QString, int>;
using Step = std::function<void(const User&)>;

const QGroupBox* Frame_titled(const User& page, const QString& title) {
    for (const QGroupBox* frame : page.window().findChildren<QGroupBox*>()) {
        if (frame->title() == title)
            return frame;
    }
    return nullptr;
}

TEST(SmallPages, ABoxShowsItsValueAsThePageShowsItAtThatMoment) {
    const auto enter = [](const char* box, const char* text) {
        return [=](const User& page) { page.Enter(box, text); };
    };
    const struct {
        const char* model;
        const char* page;
        Values given;
        Step step;  ///< Nothing: the page has just been brought up.
        const char* box;
        const char* shown;
    } cases[] = {
        {"Q420", "Form9", {{"auto tune password", 42}}, {}, "Text1", "42."},
        {"Q470", "Form20", {{"setup password", 42}}, {}, "Text1", "42."},
        {"TO420", "Form86", {{"setup password", 42}}, {}, "Text1", "42"},
        {"TO420", "Form86", {}, enter("Text1", "42"), "Text1", "42."},
        {"TO420", "Form86", {{"configuration password", 7}}, {}, "Text4", "7"},
        {"TO420", "Form86", {{"normal chart speed", 20}}, {}, "Text2", "20."},
        {"Q420", "Form19", {{"repeats", 5}}, {}, "Text11", "5."},
        {"Q420", "Form19", {{"repeats", 100}}, {}, "Text11", "Infinite"},
        {"Q420",
         "Form19",
         {{"number of decimal places", 1}, {"guaranteed ramp/soak hysteresis", 0}},
         {},
         "Text12",
         "0.0"},
        {"Q420", "Form19", {}, enter("Text12", "0"), "Text12", "Off"},
        {"Q420", "Form7", {{"ramping setpoint rate", 0}}, {}, "Text8", "off"},
        {"Q420", "Form9", {{"power failure output", 1101}}, {}, "Text3", "Last"},
        {"Q420",
         "Form9",
         {{"power failure output", 1101}, {"power failure settings", 5}},
         [](const User& page) { page.Pick("Combo1", 0); },
         "Text3",
         "last"},
    };
    for (const auto& [model, page_name, given, step, box, shown] : cases) {
        SCOPED_TRACE(testing::Message() << model << " " << page_name << " " << box);
        WindowBench bench(model);
        for (const auto& [name, value] : given)
            bench.Value(name) = value;
        const User page = bench.Open(page_name);
        if (step)
            step(page);
        EXPECT_EQ(page.Text(box), shown);
    }
}

// A file may hold a hysteresis that its bar cannot reach: the page neither replaces it nor
// shows another number than the one it keeps.
TEST(SmallAlarmsPages, ShowAndKeepACustomHysteresisBeyondItsBarAsStored) {
    const struct {
        const char* model;
        const char* page;
        const char* places;
        int alarm;
        const char* box;
    } cases[] = {
        {"Q470", "Form22", "number of decimal places", 1, "Text4"},
        {"Q470", "Form22", "number of decimal places", 3, "Text5"},
        {"TO420", "Form87", "input 1 number of decimal places", 1, "Text4"},
        {"TO420", "Form87", "input 1 number of decimal places", 3, "Text5"},
    };
    for (const auto& [model, page_name, places, alarm, box] : cases) {
        for (const auto& [stored, shown] : {std::pair{12000, "1200.0"}, {-5, "-0.5"}}) {
            SCOPED_TRACE(testing::Message() << model << " alarm " << alarm << " at " << stored);
            WindowBench bench(model);
            const QString hysteresis = QString("alarm hyst cust%1").arg(alarm);
            bench.Value("alarm hysteresis") = 7;
            bench.Value(QString("alarm %1 type").arg(alarm)) = 1;
            bench.Value(places) = 1;
            bench.Value(hysteresis) = stored;
            const User page = bench.Open(page_name);
            EXPECT_EQ(page.Text(box), shown);
            EXPECT_EQ(bench.Value(hysteresis), stored);
        }
    }
}

TEST(SmallPages, AFrameStandsWhereThePageKeepsIt) {
    const struct {
        const char* model;
        Values given;
        const char* page;
        const char* frame;
        bool stands;
        const char* field;  ///< In the frame, if it is not empty.
    } cases[] = {
        {"Q420", {}, "Form8", "Retransmission 2", true, nullptr},
        {"Q630", {}, "Form8", "Retransmission 2", true, "Text4"},
        {"Q420", {{"option board", 3}}, "Form1", "Motorised valve", false, nullptr},
        {"Q420", {{"option board", 4}}, "Form1", "Motorised valve", true, "Text13"},
        {"Q630", {{"option board", 5}}, "Form6", "Remote setpoint", false, nullptr},
        {"Y470", {{"option board", 2}}, "Form6", "Remote setpoint", true, "Text7"},
    };
    for (const auto& [model, given, page_name, title, stands, field] : cases) {
        SCOPED_TRACE(testing::Message() << model << " " << page_name << " " << title);
        WindowBench bench(model);
        for (const auto& [name, value] : given)
            bench.Value(name) = value;
        const User page = bench.Open(page_name);
        const QGroupBox* frame = Frame_titled(page, title);
        EXPECT_EQ(frame && frame->isVisible(), stands);
        if (field) {
            EXPECT_EQ(Frame_around(page.Find(field)), frame);
        }
    }
}

TEST(SmallLineariserPage, TheFirstFourBreakpointsHaveAFrameOfTheirOwn) {
    WindowBench bench("Q480");
    const User page = bench.Open("Form47");
    const QGroupBox* first = Frame_around(page.Find("Text1"));
    const QGroupBox* rest = Frame_around(page.Find("Text9"));
    EXPECT_EQ(Frame_around(page.Find("Text8")), first);
    EXPECT_EQ(Frame_around(page.Find("Text40")), rest);
    EXPECT_NE(first, rest);
}

}  // namespace
}  // namespace quillon
