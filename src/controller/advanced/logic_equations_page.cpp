#include "controller/advanced/logic_equations_page.h"

#include "controller/advanced/equation_rules.h"
#include "core/ui/kit.h"
#include "store/workspace.h"

namespace quillon {

LogicEquationsPage::LogicEquationsPage(Workspace& workspace)
    : Page(workspace, "Form62", "Logic equations") {
    auto& s = workspace.controller_store();
    using Logic = ControllerStore::LogicEquation;
    constexpr int operands = 8;

    const auto shown = [&s, this](auto Logic::*records, int n) {
        return [&s, this, records, n]() -> EnumParam& {
            return (s.logic_equation[equation_].*records)[n];
        };
    };
    const auto caption = [this](const char* what, int n) {
        return Caption(
            [this, what, n] { return QString("Log %1 %2 %3").arg(equation_).arg(what).arg(n); });
    };
    const auto uses_operand = [&s, this](int n) -> Condition {
        return [&s, this, n] { return Logic_equation(s, equation_).Uses_operand(n); };
    };
    const auto preview_line = [&s, this](int line) {
        return Note(Verbatim(
                        [&s, this, line] { return Logic_equation_preview(s, equation_)[line]; }))
            .Named(QString("Label1(%1)").arg(line))
            .Bold();
    };
    const auto term = [&](int n) {
        Row row{List(QString("Combo%1").arg(n + 1), shown(&Logic::operands, n))
                    .Label(caption("operand", n))
                    .Enabled_when(uses_operand(n)),
                Tick(QString("Check3D%1").arg(n), "Not", shown(&Logic::inverted, n))
                    .Enabled_when(uses_operand(n))};
        if (n < operands) {
            row.Add(List(QString("Combo%1").arg(n + 9), shown(&Logic::operators, n))
                        .Label(caption("operator", n))
                        .Enabled_when([&s, this, n] {
                            return Logic_equation(s, equation_).Uses_operator(n);
                        }));
        }
        return row;
    };

    Name_ok_button("Command3D1(0)");
    Lay_out(Rows{
        Group{"", Selector("Combo1", "Select logic equation :-", equation_,
                           Numbered_choices("Logic equation %1", 1, s.logic_equation.count))},
        // The preview's three lines stand above the terms, in their frame, blank or not.
        Group{"", Rows{For_each(0, 2, preview_line)}, Table{For_each(1, operands, term)}},
    });
}

}  // namespace quillon
