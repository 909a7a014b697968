#include "recorder/advanced/delay_timers_page.h"

#include "core/ui/delay_timer.h"

namespace quillon {

RecorderDelayTimersPage::RecorderDelayTimersPage(Workspace& workspace)
    : RecorderAdvancedPage(workspace, "Form42", "Delay Timers") {
    const auto timer = [this](int n, const char* delay, const char* duration) {
        return Delay_timer_rows(
            Digital_source_list(QString("Combo%1").arg(n), store_.dly_source[n])
                .Label(QString("Delay timer %1 source").arg(n)),
            Number(delay, store_.dly_delay[n]).Label(QString("Timer %1 delay").arg(n)),
            Number(duration, store_.dly_duration[n]).Label(QString("Timer %1 duration").arg(n)));
    };

    Lay_out(Rows{
        Columns{timer(1, "Text2", "Text1"), timer(2, "Text4", "Text3")},
        Columns{timer(3, "Text6", "Text5"), timer(4, "Text7", "Text8")},
    });
}

}  // namespace quillon
