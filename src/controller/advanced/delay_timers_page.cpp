#include "controller/advanced/delay_timers_page.h"

#include "core/ui/kit.h"
#include "store/controller_store.h"
#include "store/workspace.h"

namespace quillon {

ControllerDelayTimersPage::ControllerDelayTimersPage(Workspace& workspace)
    : Page(workspace, "Form60", "Delay timers") {
    auto& s = workspace.controller_store();
    Only_commits_mark_change();

    // Both timers share one frame, each time with its unit.
    const auto timer = [&s](int n) -> Elements {
        ControllerStore::DelayTimer& timer = s.delay_timer[n];
        return {List(QString("Combo%1").arg(n), timer.source),
                Number(QString("Text%1").arg(2 * n - 1), timer.time_delay).Unit("Seconds"),
                Number(QString("Text%1").arg(2 * n), timer.duration).Unit("Seconds")};
    };

    Lay_out(Group{"", timer(1), timer(2), Ok_button()});
}

}  // namespace quillon
