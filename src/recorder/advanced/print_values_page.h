#pragma once

#include "recorder/advanced/advanced_page.h"

namespace quillon {

/// How measured values are printed on the chart.
class PrintValuesPage : public RecorderAdvancedPage {
public:
    explicit PrintValuesPage(Workspace& workspace);

private:
    void Lay_out_groups();
    void Lay_out_value_prints();

    Choices Signals() const;
    Setting In_group(int group);

    /// A signal on the BZ630, a value print on the TW420A.
    int item_ = 1;
};

}  // namespace quillon
