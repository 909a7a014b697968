#include "controller/advanced/equation_rules.h"

#include "support/bench.h"

namespace quillon {
namespace {

using testing::ElementsAre;

constexpr int end = 0;
constexpr int and_ = 1;

/// Logic equation 1 with operands that read as their texts, and operators END, AND and "None".
struct LogicBench {
    LogicBench() {
        for (EnumParam& operand : logic().operands)
            operand = {{"operand", 0, 0, 3}, {{0, {"none", "none"}}, {1, {"None", "Nobody"}}}};
        for (EnumParam& joint : logic().operators)
            joint = {{"operator", and_, 0, 2},
                     {{end, {"END", "Ende"}}, {and_, {"AND", "UND"}}, {2, {"None", "-"}}}};
    }

    ControllerStore::LogicEquation& logic() { return store.logic_equation[1]; }

    /// Operand n reads `text`, shown as it stands.
    void Operand(int n, const QString& text) {
        EnumParam& operand = logic().operands[n];
        operand.texts.insert(3, {text, text});
        operand.value = 3;
    }

    QStringList Preview() const { return Logic_equation_preview(store, 1); }

    ControllerStore store;
};

TEST(LogicEquations, ThePreviewRunsToTheEndAndLeavesOutWhatIsNone) {
    LogicBench bench;
    bench.Operand(1, "Alarm 1");
    bench.logic().operators[1].value = end;
    bench.Operand(2, "Alarm 2");
    EXPECT_THAT(bench.Preview(), ElementsAre("Alarm 1 Ende ", "", ""));

    bench.logic().operators[1].value = and_;
    bench.logic().inverted[2].value = 1;
    bench.logic().operators[2].value = 2;  // "None", whatever its case
    bench.logic().operands[3].value = 1;   // "None" is not "none"
    bench.logic().inverted[4].value = 1;   // but an inverted "none" is still nothing
    bench.logic().operators[4].value = end;
    EXPECT_THAT(bench.Preview(), ElementsAre("Alarm 1 UND !Alarm 2 Nobody UND Ende ", "", ""));
}

TEST(LogicEquations, ThePreviewStartsANewLineBeforeTheEightiethCharacterButNotAfterTheThird) {
    const QString forty = QString(39, 'a');  // and a blank
    const QString too_long = QString(85, 'b');

    LogicBench even;
    for (int n = 1; n <= 8; ++n)
        even.Operand(n, forty);
    QStringList lines = even.Preview();
    EXPECT_EQ(lines[0], forty + " UND ");
    EXPECT_EQ(lines[1], forty + " UND ");
    EXPECT_EQ(lines[2].size(), 6 * 40 + 5 * 4);

    LogicBench first_too_long;
    first_too_long.Operand(1, too_long);
    lines = first_too_long.Preview();
    EXPECT_EQ(lines[0], "")
        << "a token too long for any line starts the next, even from an empty one";
    EXPECT_EQ(lines[1], too_long + ' ');
    EXPECT_EQ(lines[2], QString("UND ").repeated(7)) << "operands that are none add nothing";
}

TEST(MathsEquations, AnEndOperatorCutsTheTermsAfterIt) {
    const struct {
        int operator_ending;
        std::vector<bool> operands_used;
        std::vector<bool> operators_used;
    } cases[] = {
        {1, {true, false, false, false}, {true, false, false}},
        {2, {true, true, false, false}, {true, true, false}},
        {3, {true, true, true, false}, {true, true, true}},
        {0, {true, true, true, true}, {true, true, true}},
    };
    Bench bench("Q860");
    ControllerStore::MathsBlock& block = bench.workspace.controller_store().maths_block[2];
    for (const auto& [ending, operands_used, operators_used] : cases) {
        for (int n = 1; n <= 3; ++n)
            block.operators[n].value = n == ending ? end : and_;
        const Equation equation = Maths_equation(bench.workspace.controller_store(), 2);
        std::vector<bool> operands, operators;
        for (int n = 1; n <= 4; ++n)
            operands.push_back(equation.Uses_operand(n));
        for (int n = 1; n <= 3; ++n)
            operators.push_back(equation.Uses_operator(n));
        EXPECT_EQ(operands, operands_used) << "END at operator " << ending;
        EXPECT_EQ(operators, operators_used) << "END at operator " << ending;
    }
}

}  // namespace
}  // namespace quillon
