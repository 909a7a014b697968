#include "support/lines.h"

namespace quillon {

QString SimulatedLine::Device_of(int port) const {
    return ports_that_open.contains(port) ? QString("/dev/ttyUSB%1").arg(port - 1) : QString();
}

bool SimulatedLine::Open(int port, int rate) {
    if (!open_port && ports_that_open.contains(port)) {
        open_port = port;
        baud_rate = rate;
        now_ += Milliseconds(slow_ports.contains(port) ? 300 : 0);
        log << "open";
    }
    return open_port != 0;
}

void SimulatedLine::Close() {
    if (std::exchange(open_port, 0))
        log << "close";
}

bool SimulatedLine::Send_to_port(const QByteArray& bytes) {
    if (!open_port)
        return false;
    const bool is_request = bytes.size() >= 6 && bytes.size() <= 8;
    log << (is_request ? bytes.chopped(2).toHex(' ') : QString("%1 bytes").arg(bytes.size()));
    under_way_ += device.Receive(bytes);
    return true;
}

void SimulatedLine::Wait_milliseconds(Milliseconds duration) {
    log << QString("wait %1").arg(duration.count());
    now_ += duration;
    Handle_events();
}

void SimulatedLine::Wait_until(const std::function<bool()>& done, Milliseconds limit) {
    Handle_events();
    while (!done() && !under_way_.isEmpty())
        received += under_way_.takeFirst();
    if (!done()) {
        log << QString("time-out %1").arg(limit.count());
        now_ += limit;
    }
}

}  // namespace quillon
