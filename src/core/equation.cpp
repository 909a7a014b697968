#include "core/equation.h"

namespace quillon {
namespace {

bool Ends_within(std::span<const EnumParam> elements, int count) {
    return std::ranges::any_of(
        elements.first(std::clamp<std::ptrdiff_t>(count, 0, std::ssize(elements))),
        [](const EnumParam& element) { return element.English_text() == "END"; });
}

}  // namespace

bool Equation::Uses_operand(int number) const {
    return number <= std::ssize(operands) && !Ends_within(operands, number - 1) &&
           !Ends_within(operators, number - 1);
}

bool Equation::Uses_operator(int number) const {
    return number <= std::ssize(operators) && !Ends_within(operands, number) &&
           !Ends_within(operators, number - 1);
}

}  // namespace quillon
