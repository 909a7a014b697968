#include "controller/advanced/delay_timers_page.h"

#include "core/ui/delay_timer.h"
#include "store/controller_store.h"
#include "store/workspace.h"

namespace quillon {

ControllerDelayTimersPage::ControllerDelayTimersPage(Workspace& workspace)
    : Page(workspace, "Form60", "Delay timers") {
    auto& s = workspace.controller_store();

    const auto timer = [&s](int n) {
        ControllerStore::DelayTimer& timer = s.delay_timer[n];
        return Delay_timer_rows(List(QString("Combo%1").arg(n), timer.source),
                                Number(QString("Text%1").arg(2 * n - 1), timer.time_delay),
                                Number(QString("Text%1").arg(2 * n), timer.duration), "Seconds");
    };

    Lay_out(Rows{timer(1), timer(2)});
}

}  // namespace quillon
