#pragma once

#include <QList>

#include "comms/clock.h"
#include "comms/link.h"

namespace quillon {

/// Ports up to this one are looked for; the rest can only be chosen from a list.
inline constexpr int last_probed_port = 6;
inline constexpr int last_port = 256;

/// The machine's serial ports and what is known of them, for as long as the program runs.
class Ports {
public:
    Ports(Link& link, Clock& clock) : link_(link), clock_(clock) {}

    Link& link() const { return link_; }
    Clock& clock() const { return clock_; }

    /// Finds the ports that open, and moves `comm_port` to the lowest if it is not among them.
    /// `cancelled` is asked before each port.
    void Auto_detect_ports(int& comm_port, const std::function<bool()>& cancelled);
    bool ports_detected() const { return !detected_ports_.isEmpty(); }

    /// Whether the port opens now, and takes a blank.
    bool Port_takes_output(int port, int baud_rate) const;

    /// The port last confirmed from the list.
    int listed_port = 1;

private:
    bool Comm_port_available(int port) const;

    Link& link_;
    Clock& clock_;
    QList<int> detected_ports_;
};

}  // namespace quillon
