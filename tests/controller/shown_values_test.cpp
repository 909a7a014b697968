// How the controllers' advanced and profile pages write a stored number, and when a word stands
// in its place.

#include "support/window_bench.h"

namespace quillon {
namespace {

/// What the user does before looking; nothing means the page was only brought up.
using Action_of_user = std::function<void(const User&)>;

Action_of_user Typing(const char* box, const char* text) {
    return [box, text](const User& page) { page.Enter(box, text); };
}

Action_of_user Stepping(const char* bar) {
    return [bar](const User& page) { page.Press(bar, Qt::Key_Right); };
}

TEST(ControllerPages, WholeNumbersKeepTheirPointAndWordsStandWhereThePagesShowThem) {
    const struct {
        const char* model;
        const char* page;
        std::vector<std::pair<const char*, int>> stored;
        Action_of_user act;
        const char* box;
        const char* shown;
    } cases[] = {
        // The programs' segments and repeats.
        {"Q740", "Form68", {{"program 1 start segment", 3}}, {}, "Text6", "3."},
        {"Q740", "Form68", {{"program 1 start segment", 3}}, Typing("Text6", "4"), "Text6", "4."},
        {"Q740", "Form68", {{"program 1 start segment", 3}}, Stepping("HScroll1"), "Text6", "4."},
        {"Q740", "Form68", {{"program 2 start segment", 0}}, {}, "Text7", "Off"},
        {"Q740", "Form68", {{"program 2 start segment", 3}}, Typing("Text7", "0"), "Text7", "Off"},
        {"Q730", "Form68", {{"program 1 end segment", 12}}, {}, "Text11", "12."},
        {"Q730",
         "Form68",
         {{"program 1 end segment", 12}},
         Typing("Text11", "14"),
         "Text11",
         "14."},
        {"Q730", "Form68", {{"program 1 end segment", 12}}, Stepping("HScroll6"), "Text11", "13."},
        {"Q740",
         "Form68",
         {{"program 1 start segment", 1}, {"program 1 repeat count", 5}},
         {},
         "Text26",
         "5."},
        {"Q740",
         "Form68",
         {{"program 1 start segment", 1}, {"program 1 repeat count", 5}},
         Typing("Text26", "7"),
         "Text26",
         "7."},
        {"Q740",
         "Form68",
         {{"program 1 start segment", 1}, {"program 1 repeat count", 100}},
         {},
         "Text26",
         "Infinite"},
        {"Q740",
         "Form68",
         {{"program 1 start segment", 1}, {"program 1 repeat count", 99}},
         Stepping("HScroll21"),
         "Text26",
         "Infinite"},
        // The constant's number is written plainly; the values the maths blocks hold are not.
        {"Q860", "Form63", {}, {}, "Text3", "1"},
        {"Q860", "Form63", {}, Typing("Text3", "4"), "Text3", "4"},
        {"Q860",
         "Form63",
         {{"maths block 1 type", 3}, {"maths block 1 average time", 5}},
         {},
         "Text1",
         "5."},
        {"Q860", "Form63", {{"maths constant 1 dp", 0}}, Typing("Text2", "7"), "Text2", "7."},
        // Times in seconds, and the valve's travel time.
        {"Q730", "Form60", {{"delay timer 1 time delay", 25}}, {}, "Text1", "25."},
        {"Q730", "Form60", {}, Typing("Text4", "30"), "Text4", "30."},
        {"Q740",
         "Form66",
         {{"control output type", 4}, {"motorised valve travel time", 30}},
         {},
         "Text1",
         "30."},
        // The segments' numbers are plain digits.
        {"Q740", "Form69", {}, {}, "lblSegPos6", "6"},
    };
    for (const auto& [model, page_name, stored, act, box, shown] : cases) {
        WindowBench bench(model);
        for (const auto& [row, value] : stored)
            bench.Value(row) = value;
        const User page = bench.Open(page_name);
        if (act)
            act(page);
        EXPECT_EQ(page.Text(box), shown) << model << " " << page_name << " " << box;
    }
}

}  // namespace
}  // namespace quillon
