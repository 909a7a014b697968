#include "comms/clock.h"

#include <QCoreApplication>
#include <QTimer>

namespace quillon {

Milliseconds SystemClock::Now() const {
    return duration_cast<Milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

void SystemClock::Wait_milliseconds(Milliseconds duration) {
    Wait_until([] { return false; }, duration);
}

// Unlike QEventLoop::exec(), this is not cut short by a request to quit.
void SystemClock::Wait_until(const std::function<bool()>& done, Milliseconds limit) {
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    timer.start(limit);
    while (timer.isActive() && !done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void SystemClock::Handle_events() {
    QCoreApplication::processEvents();
}

}  // namespace quillon
