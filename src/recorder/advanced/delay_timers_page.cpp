#include "recorder/advanced/delay_timers_page.h"

namespace quillon {

RecorderDelayTimersPage::RecorderDelayTimersPage(Workspace& workspace)
    : RecorderAdvancedPage(workspace, "Form42", "Delay Timers") {
    // Each timer's source, and below it its delay and its duration side by side.
    const auto timer = [this](int n, const char* delay, const char* duration) {
        return Rows{Digital_source_list(QString("Combo%1").arg(n), store_.dly_source[n])
                        .Label(QString("Delay timer %1 source").arg(n)),
                    Row{Number(delay, store_.dly_delay[n]).Label(QString("Timer %1 delay").arg(n)),
                        Number(duration, store_.dly_duration[n])
                            .Label(QString("Timer %1 duration").arg(n))}};
    };

    Lay_out(Group{"", timer(1, "Text2", "Text1"), timer(2, "Text4", "Text3"),
                  timer(3, "Text6", "Text5"), timer(4, "Text7", "Text8"), Ok_button()});
}

}  // namespace quillon
