#include "controller/advanced/equation_rules.h"

#include "store/controller_codes.h"

namespace quillon {
namespace {

constexpr int preview_lines = 3;
constexpr int preview_width = 80;

/// Fills the lines in turn; the last takes whatever is left.
class Preview {
public:
    void Add(const QString& token) {
        if (lines_[line_].size() + token.size() > preview_width && line_ < preview_lines - 1)
            ++line_;
        lines_[line_] += token;
    }

    QStringList lines() const { return lines_; }

private:
    QStringList lines_ = QStringList(preview_lines);
    int line_ = 0;
};

QString Operand_token(const EnumParam& operand, const EnumParam& inverted) {
    // A code without a text has no entry in its list, so the preview has nothing to show either.
    if (operand.English_text() == "none" || !operand.texts.contains(operand.value))
        return {};
    return (inverted.value != 0 ? "!" : "") + operand.Shown_text() + ' ';
}

QString Operator_token(const EnumParam& joint) {
    if (joint.English_text().toLower() == "none" || !joint.texts.contains(joint.value))
        return {};
    return joint.Shown_text() + ' ';
}

}  // namespace

Equation Logic_equation(const ControllerStore& store, int equation) {
    const ControllerStore::LogicEquation& logic = store.logic_equation[equation];
    return {logic.operands, logic.operators};
}

QStringList Logic_equation_preview(const ControllerStore& store, int equation) {
    const ControllerStore::LogicEquation& logic = store.logic_equation[equation];
    const Equation terms = Logic_equation(store, equation);
    Preview preview;
    preview.Add(Operand_token(logic.operands[1], logic.inverted[1]));
    for (int n = 1; n <= logic.operators.count; ++n) {
        if (terms.Uses_operator(n))
            preview.Add(Operator_token(logic.operators[n]));
        if (terms.Uses_operand(n + 1))
            preview.Add(Operand_token(logic.operands[n + 1], logic.inverted[n + 1]));
    }
    return preview.lines();
}

Equation Maths_equation(const ControllerStore& store, int block) {
    const ControllerStore::MathsBlock& maths = store.maths_block[block];
    return {maths.operands, maths.operators};
}

std::optional<QString> Maths_function_title(const EnumParam& type) {
    switch (type.As<MathsBlockType>()) {
        using enum MathsBlockType;
        case none:
            return "None";
        case standard:
            return "Standard maths block";
        case relative_humidity:
            return "Relative humidity";
        case average:
            return "Real time average";
        case high_value:
            return "High value";
        case low_value:
            return "Low value";
        case multiplexer:
            return "Multiplexer";
        case square_root:
            return "Square root";
    }
    return std::nullopt;
}

}  // namespace quillon
