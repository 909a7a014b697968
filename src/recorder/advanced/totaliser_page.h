#pragma once

#include "recorder/advanced/advanced_page.h"

namespace quillon {

/// The twelve totalisers of the BZ630 and the six of the TW420A.
class RecorderTotaliserPage : public RecorderAdvancedPage {
public:
    explicit RecorderTotaliserPage(Workspace& workspace);

private:
    void Lay_out_bz630();
    void Lay_out_tw420();

    List Totaliser_selector(const Choices& totalisers);
    Rows Direction_units_and_tag(std::vector<Caption> directions);
    Rows Front_panel_fields();
    Group Front_panel(const Rows& fields, const Button& total_print);

    /// The last totaliser chosen. The TW420A also lists "None".
    int n_ = 1;
};

}  // namespace quillon
