#include "support/window_bench.h"

namespace quillon {
namespace {

constexpr int end = 0;
constexpr int and_ = 1;
constexpr int alarm_1_active = 5;
constexpr int alarm_3_active = 7;

TEST(LogicEquationsPage, TheRowsAfterAnEndAreCutButKeepTheirValues) {
    WindowBench bench("Q860");
    for (int n = 1; n <= 3; ++n)
        bench.Value(QString("logic 2 operator %1").arg(n)) = and_;
    bench.Value("logic 2 operator 4") = end;
    bench.Value("logic 2 operand 5") = alarm_3_active;
    bench.Save_and_reopen();

    const User page = bench.Open("Form62");
    page.Pick("Combo1", 2);
    EXPECT_FALSE(bench.workspace.changes_made());
    EXPECT_TRUE(page.Is_enabled("Combo5") && page.Is_enabled("Check3D4"));
    EXPECT_TRUE(page.Is_enabled("Combo13"));
    EXPECT_EQ(page.Text("Combo13"), "END");
    for (const char* cut : {"Combo6", "Check3D5", "Combo14", "Combo9", "Check3D8"})
        EXPECT_FALSE(page.Is_enabled(cut)) << cut;

    page.Pick("Combo13", and_);
    EXPECT_TRUE(bench.workspace.changes_made());
    EXPECT_TRUE(page.Is_enabled("Combo6"));
    EXPECT_EQ(page.Text("Combo6"), "Alarm 3 active");
    EXPECT_EQ(bench.Value("logic 2 operand 5"), alarm_3_active);

    EXPECT_EQ(bench.Open("Form62").Text("Combo1"), "Logic equation 2") << "after a restore";
}

TEST(LogicEquationsPage, AReadOnlyPageShowsTheWholeEquationAndItsLabels) {
    WindowBench bench("Q740", Access::read_only);
    bench.Value("logic 6 operand 1") = alarm_1_active;
    bench.Value("logic 6 operator 1") = and_;
    bench.Value("logic 6 operand 2") = alarm_3_active;
    bench.Value("logic 6 not operator 2") = 1;
    bench.Value("logic 6 operator 2") = end;
    bench.Save_and_reopen();

    const User page = bench.Open("Form62");
    page.Pick("Combo1", 6);
    EXPECT_EQ(page.Text("Label1(0)"), "Alarm 1 active AND !Alarm 3 active END ");
    EXPECT_TRUE(page.Is_ticked("Check3D2"));
    EXPECT_FALSE(bench.workspace.changes_made());
}

TEST(LogicEquationsPage, ALongEquationRunsOnToLinesThatAShortOneLeavesBlank) {
    WindowBench bench("Q740");
    for (int n = 1; n <= 8; ++n)
        bench.Value(QString("logic 3 operand %1").arg(n)) = alarm_1_active;
    for (int n = 1; n <= 7; ++n)
        bench.Value(QString("logic 3 operator %1").arg(n)) = and_;
    bench.Save_and_reopen();

    const User page = bench.Open("Form62");
    const auto top = [&](const char* line) {
        return page.Find(line).mapTo(&page.window(), QPoint(0, 0)).y();
    };
    const int first_term = top("Combo2");
    for (const char* line : {"Label1(0)", "Label1(1)", "Label1(2)"}) {
        EXPECT_TRUE(page.Is_shown(line)) << line;
        EXPECT_LT(top(line), first_term) << line;
    }
    EXPECT_EQ(page.Text("Label1(1)"), "");

    page.Pick("Combo1", 3);
    EXPECT_TRUE(page.Text("Label1(1)").contains("Alarm 1 active"));
    EXPECT_EQ(top("Combo2"), first_term) << "the terms stay where they stood";
}

}  // namespace
}  // namespace quillon
