#include "recorder/hardware/hardware_page.h"

#include "core/ui/kit.h"
#include "recorder/hardware/hardware_rules.h"
#include "recorder/pen_rules.h"
#include "store/memory_card.h"
#include "store/workspace.h"

namespace quillon {
namespace {

/// The pages that OK starts afresh, in this order, as the item that they show may no longer be
/// fitted. This page comes first, so that the others find the lists of the new hardware.
QStringList Dependent_pages(const Model& model) {
    if (!model.Is(ModelIndex::tw420))
        return {"Form31", "Form25", "Form27", "Form28", "Form29", "Form33", "Form32", "Form11"};
    const bool is_tw420b = model.recorder_variant == RecorderVariant::b;
    return {"Form25",
            "Form27",
            "Form29",
            "Form81",
            "Form85",
            "Form82",
            is_tw420b ? "Form84" : "Form43"};
}

}  // namespace

RecorderHardwarePage::RecorderHardwarePage(Workspace& workspace)
    : Page(workspace, workspace.model().Is(ModelIndex::tw420) ? "Form71" : "Form31",
           "Hardware Assignment") {
    auto& s = workspace.recorder_store();
    const Model& model = workspace.model();
    const bool is_tw420 = model.Is(ModelIndex::tw420);

    Before_refresh([&] { Empty_unusable_positions(s, model); });
    On_ok([&workspace] {
        for (const QString& page : Dependent_pages(workspace.model()))
            workspace.Reload_page(page);
    });

    Group fitted{"", List("Combo1", is_tw420 ? s.no_of_inputs : s.channel_count_code)
                         .Label("Number of input channels")
                         .Offering([&](int code) { return Channel_count_is_offered(model, code); })
                         .On_edit([&s, is_tw420] {
                             if (is_tw420)
                                 Limit_tw420_scale_pens(s);
                         })};
    if (!is_tw420) {
        fitted.Add(List("Combo2", s.input_isolation)
                       .Label("Input isolation")
                       .Shown_when(model.Is(ModelIndex::bz630)));
    }
    for (int combo = is_tw420 ? 2 : 3; const char position : Option_positions(model)) {
        fitted.Add(
            List(QString("Combo%1").arg(combo++), s.Module_at(position).type)
                .Label(QString("Option position %1 type").arg(QChar(position).toUpper()))
                .Offering(
                    [&, position](int type) { return Module_is_offered(model, position, type); })
                .Enabled_when([&, position] { return Position_is_usable(s, model, position); }));
    }
    fitted.Add(Tick("Check3D1", Verbatim("fitted"), s.memory_card_option)
                   .Label("Memory card")
                   .Shown_when(Takes_memory_card(model)));

    Lay_out(Rows{
        Group{"", Note(Verbatim([&] { return Product_code(s, model); }))
                      .Named("Label1")
                      .Bold()
                      .Label("Product code")},
        fitted,
    });
}

}  // namespace quillon
