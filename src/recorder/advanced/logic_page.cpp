#include "recorder/advanced/logic_page.h"

#include "recorder/advanced/equation_rules.h"

namespace quillon {

RecorderLogicPage::RecorderLogicPage(Workspace& workspace)
    : RecorderAdvancedPage(workspace, {"Form39", "Form76"}, "Logic Equations") {
    if (Is_tw420())
        Lay_out_tw420();
    else
        Lay_out_bz630();
}

void RecorderLogicPage::Lay_out_bz630() {
    auto& s = store_;
    constexpr int operands = 5;
    const auto equation = [this] { return Recorder_logic_equation(store_, equation_); };

    const auto preview_line = [this](int line) {
        const auto text = [this, line] {
            return Recorder_logic_preview(store_, model_, equation_)[line - 1];
        };
        return Note(Verbatim(text))
            .Named(QString("Label%1").arg(line))
            .Bold()
            .Bordered()
            .Label(line == 1 ? "Equation" : "");
    };
    const auto elements = [&](int n) {
        Row row{Digital_source_list(QString("Combo%1").arg(2 * n - 1),
                                    Chosen_of(s.log_operand, equation_, n))
                    .Label(QString("Operand %1").arg(n))
                    .Enabled_when([=] { return equation().Uses_operand(n); })};
        if (n < operands) {
            row.Add(List(QString("Combo%1").arg(2 * n), Chosen_of(s.log_operator, equation_, n))
                        .Label(QString("Operator %1").arg(n))
                        .Enabled_when([=] { return equation().Uses_operator(n); }));
        }
        return row;
    };

    Name_ok_button("Command3D1(0)", Verbatim("Ok"));
    Lay_out(Rows{
        Group{"",
              Selector("Combo16", "Logic Equation to Configure", equation_,
                       Numbered_choices("Logic Equation %1", 1, s.log_operand.count)),
              For_each(1, 3, preview_line)},
        Group{"", Table{For_each(1, operands, elements)}, Ok_button()},
    });
}

void RecorderLogicPage::Lay_out_tw420() {
    auto& s = store_;
    const auto equations = [this] {
        return Numbered_choices(Translate_text("Logic Equation ") + "%1", 1,
                                store_.logic_element.count);
    };
    const auto element = [&](int n) {
        return List(QString("Combo1(%1)").arg(n - 1), Chosen_of(s.logic_element, equation_, n))
            .Label(Verbatim([this, n] { return Translate_text("Element ") + QString::number(n); }))
            .Enabled_when([this, n] { return Logic_element_in_use(store_, equation_, n); });
    };

    // The sixteenth element is only carried.
    Lay_out(Rows{
        Group{"", Selector("Combo2", "Equation to program", equation_, equations)},
        Group{"", Columns{Rows{For_each(1, 8, element)}, Rows{For_each(9, 15, element)}}},
    });
}

}  // namespace quillon
