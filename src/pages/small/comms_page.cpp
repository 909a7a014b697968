#include "pages/small/comms_page.h"

#include "core/ui/kit.h"
#include "pages/small/board_rules.h"
#include "pages/small/hardware_rules.h"
#include "pages/small/range_fields.h"
#include "store/workspace.h"

namespace quillon {

SmallCommsPage::SmallCommsPage(Workspace& workspace)
    : Page(workspace, "Form8", "Comms & Retransmission") {
    auto& s = workspace.small_store();
    const Model& model = workspace.model();
    const auto places = [&] { return s.number_of_decimal_places.value; };

    Group communications{
        "Communications",
        List("Combo1", s.baud_rate_comms_mode),
        List("Combo2", s.parity),
        Number("Text3", s.modbus_address),
    };
    communications.Applies_when([&] { return Modbus_fitted(s, model); });
    Group first{
        "Retransmission",
        Range({"Text1", s.retransmission_high}, {"Text2", s.retransmission_low}, places),
    };
    first.Applies_when([&] { return Retransmission_range_applies(s, model); });
    Group second{
        "Retransmission 2",
        Range({"Text4", s.retransmission_2_high}, {"Text5", s.retransmission_2_low}, places)
            .Shown_when(model.Is(ModelIndex::q630)),
    };
    // A model without the second output still shows its frame, empty.
    second.Applies_when([&] { return Second_retransmission_fitted(s, model); }).Kept_when_empty();

    Lay_out(Rows{communications, Columns{first, second}});
}

}  // namespace quillon
