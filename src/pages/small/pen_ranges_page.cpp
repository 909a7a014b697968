#include "pages/small/pen_ranges_page.h"

#include "core/ui/kit.h"
#include "pages/small/range_fields.h"
#include "pages/small/two_pen_rules.h"
#include "store/workspace.h"

namespace quillon {

PenRangesPage::PenRangesPage(Workspace& workspace)
    : Page(workspace, "Form88", "Pen & Retransmission Ranges") {
    auto& s = workspace.small_store();
    const auto pen = [&](int n, const char* high, const char* low) {
        return Range({high, s.pen_range_high[n]}, {low, s.pen_range_low[n]},
                     [&s, n] { return s.pen_input[n].number_of_decimal_places.value; });
    };

    Lay_out(Columns{
        Group{"", Range({"Text1", s.retransmission_high}, {"Text2", s.retransmission_low},
                        [&] { return Retransmission_places(s); })},
        Group{"", pen(1, "Text3", "Text4"),
              pen(2, "Text5", "Text6").Shown_when([&] { return Has_second_pen(s); })},
    });
}

}  // namespace quillon
