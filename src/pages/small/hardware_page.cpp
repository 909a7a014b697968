#include "pages/small/hardware_page.h"

#include "core/ui/kit.h"
#include "pages/small/board_rules.h"
#include "pages/small/hardware_rules.h"
#include "store/workspace.h"

namespace quillon {

HardwarePage::HardwarePage(Workspace& workspace) : Page(workspace, "Form4", "Hardware") {
    auto& s = workspace.small_store();
    const Model& model = workspace.model();

    const auto outputs_free = [&] { return Outputs_free(s, model); };
    const auto relay = [&](int number) {
        return List(QString("Combo%1").arg(number), s.relay_function[number])
            .Mapped(Relay_function_map(model))
            .Applies_when([&, number] { return Relay_fitted(s, model, number); });
    };
    const auto board_label = [this, &s] {
        return board_was_chosen_ ? Translate_text("Product code") + QString(23, ' ') +
                                       Translate_text("Option board fitted")
                                 : Translate_text(s.option_board.name);
    };

    On_activate([&] {
        Unpack_hardware_code(s, model);
        Apply_hardware_assignment(s, model);
    });

    Lay_out(Rows{
        Group{"", Note(Verbatim(board_label)),
              List("Combo7", s.option_board).Captioned_by(Verbatim(board_label)).On_edit([this] {
                  board_was_chosen_ = true;
              })},
        Group{"", List("Combo6", s.hardware_assignment).On_edit([&] {
                  Pack_hardware_code(s, model);
                  Copy_range_to_remote_setpoint(s);
                  Apply_hardware_assignment(s, model);
              }),
              List("Combo8", s.mains_filter).On_edit([&] { Pack_hardware_code(s, model); }),
              Rows{For_each(1, 3, relay),
                   List("Combo4", s.logic_output_function).Mapped(Relay_function_map(model)),
                   List("Combo5", s.analog_output_function).Mapped(Analog_function_map(model))}
                  .Enabled_when(outputs_free),
              List("Combo9", s.retransmission_2_function)
                  .Mapped(Analog_function_map(model))
                  .Shown_when(model.Is(ModelIndex::q630))
                  .Applies_when(outputs_free)
                  .Applies_when([&] { return Second_retransmission_fitted(s, model); })},
    });
}

}  // namespace quillon
