#include <QGroupBox>

#include "support/window_bench.h"

namespace quillon {
namespace {

using testing::Each;

constexpr int end = 0;
constexpr int add = 1;

enum Type { none, standard, humidity, average, high_value, low_value, multiplexer, square_root };

const char* const function_editors[] = {
    "Combo3",  "Combo4",  "Combo5",  "Combo6",  "Combo7",  "Combo8",  "Combo9",  "Combo10", "Text1",
    "Combo12", "Combo13", "Combo14", "Combo15", "Combo16", "Combo17", "Combo18", "Combo19"};

std::vector<QString> Shown(const User& page) {
    std::vector<QString> shown;
    for (const char* editor : function_editors) {
        if (page.Is_shown(editor))
            shown.emplace_back(editor);
    }
    return shown;
}

TEST(MathsBlocksPage, EachTypeShowsItsOwnInputsAndKeepsTheOthers) {
    WindowBench bench("Q730");
    bench.Value("maths block 3 max/min source") = 9;
    bench.Value("maths block 3 operator 1") = end;
    const User page = bench.Open("Form63");
    page.Pick("Combo1", 3);
    EXPECT_TRUE(Shown(page).empty());
    EXPECT_EQ(page.Text("Text4"), "");
    EXPECT_FALSE(page.Is_enabled("Text4") || page.Is_enabled("HScroll3"));
    EXPECT_FALSE(page.Is_enabled("Option3D2(1)"));
    EXPECT_FALSE(bench.workspace.changes_made());

    const std::pair<Type, std::vector<QString>> shown_by_type[] = {
        {standard, {"Combo3", "Combo4", "Combo5", "Combo6", "Combo7", "Combo8", "Combo9"}},
        {humidity, {"Combo18", "Combo19"}},
        {average, {"Combo10", "Text1", "Combo12"}},
        {high_value, {"Combo13", "Combo14"}},
        {low_value, {"Combo13", "Combo14"}},
        {multiplexer, {"Combo15", "Combo16", "Combo17"}},
        {square_root, {"Combo18"}},
    };
    for (const auto& [type, editors] : shown_by_type) {
        page.Pick("Combo2", type);
        EXPECT_EQ(Shown(page), editors) << type;
    }
    EXPECT_EQ(page.Text("Combo13"), "Analog input 3") << "high and low share their records";

    page.Pick("Combo18", 20);
    page.Pick("Combo2", humidity);
    page.Pick("Combo18", 21);
    EXPECT_EQ(bench.Value("maths block 3 sqrt source"), 20);
    EXPECT_EQ(bench.Value("maths block 3 rh% wet source"), 21);

    page.Pick("Combo2", standard);
    EXPECT_TRUE(page.Is_enabled("Combo3") && page.Is_enabled("Combo4"));
    EXPECT_FALSE(page.Is_enabled("Combo5") || page.Is_enabled("Combo9"));
    page.Pick("Combo4", add);
    EXPECT_TRUE(page.Is_enabled("Combo5") && page.Is_enabled("Combo6"));
    EXPECT_EQ(bench.Value("maths block 3 max/min source"), 9);
}

TEST(MathsBlocksPage, AConstantIsChosenByNumberAndTakesThePlacesTyped) {
    WindowBench bench("Q860");
    const User page = bench.Open("Form63");
    const auto bar = [&](const char* name) { return page.Find<QScrollBar>(name).value(); };

    const std::pair<const char*, const char*> choices[] = {
        {"5", "5"}, {"x", "5"}, {"", "5"}, {"0", "1"}, {"-3", "1"}, {"9", "8"}, {"3", "3"}};
    for (const auto& [typed, constant] : choices) {
        page.Enter("Text3", typed);
        EXPECT_EQ(page.Text("Text3"), constant) << typed;
        EXPECT_EQ(bar("HScroll1"), QString(constant).toInt());
    }

    const std::tuple<const char*, int, int, const char*> entries[] = {
        {"2.5", 25, 1, "2.5"},
        {"2.50", 250, 2, "2.50"},
        {"1.23456", 1235, 3, "1.235"},
        {"123.45", 9999, 2, "99.99"},  // the places typed, then the limit
        {"7", 7, 0, "7."},
    };
    for (const auto& [typed, raw, places, shown] : entries) {
        page.Enter("Text2", typed);
        EXPECT_EQ(bench.Value("maths constant 3"), raw) << typed;
        EXPECT_EQ(bench.Value("maths constant 3 dp"), places) << typed;
        EXPECT_TRUE(page.Is_ticked(QString("Option3D1(%1)").arg(places))) << typed;
        EXPECT_EQ(page.Text("Text2"), shown);
        EXPECT_EQ(bar("HScroll2"), raw);
    }
    page.Click("Option3D1(2)");
    EXPECT_EQ(page.Text("Text2"), "0.07");
    EXPECT_EQ(bench.Value("maths constant 3"), 7);
}

TEST(MathsBlocksPage, EveryWayOfChoosingAConstantMarksAChangeButChoosingABlockDoesNot) {
    const std::pair<const char*, std::function<void(const User&)>> choices[] = {
        {"typing its number", [](const User& page) { page.Enter("Text3", "4"); }},
        {"typing the number shown", [](const User& page) { page.Enter("Text3", "1"); }},
        {"a key alone", [](const User& page) { page.Type("Text3", "2"); }},
        {"its bar", [](const User& page) { page.Press("HScroll1", Qt::Key_Right); }},
    };
    for (const auto& [how, choose] : choices) {
        WindowBench bench("Q740");
        const User page = bench.Open("Form63");
        page.Pick("Combo1", 2);
        EXPECT_FALSE(bench.workspace.changes_made());
        choose(page);
        EXPECT_TRUE(bench.workspace.changes_made()) << how;
    }

    WindowBench read_only("Q740", Access::read_only);
    const User page = read_only.Open("Form63");
    page.Enter("Text3", "6");
    EXPECT_EQ(page.Text("Text3"), "6");
    EXPECT_EQ(page.Text("Text2"), "1.0") << "the standard constant 6";
    EXPECT_FALSE(read_only.workspace.changes_made());
}

TEST(MathsBlocksPage, TheFunctionFrameIsCaptionedByTheTypeAndStandsEmptyForNone) {
    WindowBench bench("Q860");
    const User page = bench.Open("Form63");
    const auto frames = [&] {
        QStringList shown;
        for (const QGroupBox* frame : page.window().findChildren<QGroupBox*>()) {
            if (frame->isVisible() && !frame->title().isEmpty())
                shown << frame->title();
        }
        return shown;
    };
    const std::pair<Type, const char*> captions[] = {
        {none, "None"},
        {standard, "Standard maths block"},
        {humidity, "Relative humidity"},
        {average, "Real time average"},
        {high_value, "High value"},
        {low_value, "Low value"},
        {multiplexer, "Multiplexer"},
        {square_root, "Square root"},
    };
    for (const auto& [type, caption] : captions) {
        page.Pick("Combo2", type);
        EXPECT_EQ(frames(), QStringList(caption)) << type;
    }
    page.Pick("Combo2", none);
    EXPECT_TRUE(Shown(page).empty());

    const auto frame_of = [&](const char* editor) {
        QWidget* widget = &page.Find(editor);
        while (widget && !qobject_cast<QGroupBox*>(widget))
            widget = widget->parentWidget();
        return widget;
    };
    EXPECT_NE(frame_of("Combo1"), frame_of("Combo2")) << "the block and its type, each framed";
}

TEST(MathsBlocksPage, ACodeThatNamesNoTypeKeepsTheFunctionFramesTitle) {
    constexpr int no_type = 9;
    WindowBench bench("Q740");
    bench.Value("maths block 1 type") = standard;
    bench.Value("maths block 2 type") = no_type;
    bench.Value("maths block 3 type") = multiplexer;
    const User page = bench.Open("Form63");
    const auto title = [&] { return Frame_around(page.Find("Combo15"))->title(); };
    const std::pair<int, const char*> blocks[] = {
        {1, "Standard maths block"},
        {2, "Standard maths block"},
        {3, "Multiplexer"},
        {2, "Multiplexer"},
        {4, "None"},
        {2, "None"},
    };
    for (const auto& [block, shown] : blocks) {
        page.Pick("Combo1", block);
        EXPECT_EQ(title(), shown) << block;
        EXPECT_EQ(Shown(page).empty(), block == 2 || block == 4) << block;
    }
    EXPECT_EQ(bench.Value("maths block 2 type"), no_type);
}

}  // namespace
}  // namespace quillon
