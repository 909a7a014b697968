#include "controller/advanced/maths_blocks_page.h"

#include "controller/advanced/equation_rules.h"
#include "core/ui/kit.h"
#include "store/workspace.h"

namespace quillon {

MathsBlocksPage::MathsBlocksPage(Workspace& workspace)
    : Page(workspace, "Form63", "Maths block configuration") {
    auto& s = workspace.controller_store();
    using Block = ControllerStore::MathsBlock;
    using enum MathsBlockType;
    // Only the averaging time waits for Enter or leaving to mark a change; the range and the
    // constant mark it on every key.
    Only_commits_mark_change();

    const auto block = [&s, this]() -> Block& { return s.maths_block[block_]; };
    const auto constant = [&s, this]() -> ControllerStore::MathsConstant& {
        return s.maths_constant[constant_.value];
    };
    const auto of_block = [block](auto Block::*record) {
        return [ block, record ]() -> auto& {
            return block().*record;
        };
    };
    const auto type_is = [block](std::same_as<MathsBlockType> auto... types) -> Condition {
        return [block, types...] { return block().type.Is(types...); };
    };
    const auto source = [&](const char* name, auto Block::*record, Caption label, Condition shown) {
        return List(name, of_block(record)).Label(std::move(label)).Shown_when(std::move(shown));
    };

    const auto term = [&](int n, const char* name, auto Block::*terms, const char* kind,
                          bool (Equation::*used)(int) const) {
        return List(name, [block, terms, n]() -> EnumParam& { return (block().*terms)[n]; })
            .Label(QString("%1 %2").arg(kind).arg(n))
            .Enabled_when([&s, this, used, n] { return (Maths_equation(s, block_).*used)(n); })
            .Shown_when(type_is(standard));
    };
    const auto operand = [&](int n, const char* name) {
        return term(n, name, &Block::operands, "Operand", &Equation::Uses_operand);
    };
    const auto joint = [&](int n, const char* name) {
        return term(n, name, &Block::operators, "Operator", &Equation::Uses_operator);
    };
    const auto high_or_low = [block](const char* high, const char* low) {
        return Caption(
            [block, high, low] { return QString(block().type.Is(high_value) ? high : low); });
    };

    const Group function =
        Group{
            // A code that names no type leaves the title as it was.
            Caption([block, this] {
                if (const auto title = Maths_function_title(block().type))
                    function_title_ = *title;
                return function_title_;
            }),
            operand(1, "Combo3"),
            joint(1, "Combo4"),
            operand(2, "Combo5"),
            joint(2, "Combo6"),
            operand(3, "Combo7"),
            joint(3, "Combo8"),
            operand(4, "Combo9"),
            // One list serves the wet bulb of a humidity block and the input of a square root.
            List("Combo18",
                 [block]() -> EnumParam& {
                     return block().type.Is(relative_humidity) ? block().wet_source
                                                               : block().sqrt_source;
                 })
                .Label(Caption([block] {
                    return QString(block().type.Is(relative_humidity) ? "Rh% wet source"
                                                                      : "Sqrt source");
                }))
                .Shown_when(type_is(relative_humidity, square_root)),
            source("Combo19", &Block::dry_source, "Rh% dry source", type_is(relative_humidity)),
            source("Combo10", &Block::average_source, "Real time ave source", type_is(average)),
            Number("Text1", of_block(&Block::average_time))
                .Label("Real time ave time")
                .Unit("Minutes")
                .Shown_when(type_is(average)),
            source("Combo12", &Block::average_reset, "Real time ave reset", type_is(average)),
            source("Combo13", &Block::max_min_source,
                   high_or_low("High value source", "Low value source"),
                   type_is(high_value, low_value)),
            source("Combo14", &Block::max_min_reset,
                   high_or_low("High value reset", "Low value reset"),
                   type_is(high_value, low_value)),
            source("Combo15", &Block::mux_digital_source, "Mux digital source",
                   type_is(multiplexer)),
            source("Combo16", &Block::mux_true_source, "Mx true anlg source", type_is(multiplexer)),
            source("Combo17", &Block::mux_false_source, "Mx false anlg source",
                   type_is(multiplexer)),
        }
            .Kept_when_empty();

    const auto has_type = [block] { return !block().type.Is(none); };
    const auto block_places = of_block(&Block::engineering_dp);
    const Group range{
        "",
        Number("Text4", of_block(&Block::engineering_high))
            .Label("Maths block eng high")
            .Places([block_places] { return block_places().value; })
            .With_bar("HScroll4")
            .Marks_change_on_every_key()
            .Applies_when(has_type),
        Number("Text5", of_block(&Block::engineering_low))
            .Label("Maths block eng low")
            .Places([block_places] { return block_places().value; })
            .With_bar("HScroll3")
            .Marks_change_on_every_key()
            .Applies_when(has_type),
        Places_buttons("Option3D2", block_places, 3).Label("Decimal place").Enabled_when(has_type),
    };

    const auto constant_places = [constant]() -> NumParam& { return constant().dp; };
    const Group constants{
        "",
        Number("Text3", constant_)
            .Label("Select constant")
            .Without_trailing_point()
            .Only_numbers()
            .With_bar("HScroll1")
            .Paging_by(1)
            .Selects()
            .Marks_change(),
        Number("Text2", [constant]() -> NumParam& { return constant().number; })
            .Label(Caption([this] { return QString("Constant %1 value").arg(constant_.value); }))
            .Places_as_typed(constant_places)
            .With_bar("HScroll2")
            .Marks_change_on_every_key(),
        Places_buttons("Option3D1", constant_places, 3).Label("Decimal place"),
        Ok_button(),
    };

    // The choice of block and its type stand above all else; its function sits beside its range.
    Lay_out(Rows{
        Group{"", Selector("Combo1", "Select maths block :-", block_,
                           Numbered_choices("maths block %1", 1, s.maths_block.count))},
        Group{"", List("Combo2", of_block(&Block::type))},
        Columns{function, Rows{range, constants}},
    });
}

}  // namespace quillon
