#include "comms/ports.h"

namespace quillon {
namespace {

constexpr int probe_baud_rate = 9600;
constexpr Milliseconds slowest_probe{250};

}  // namespace

void Ports::Auto_detect_ports(int& comm_port, const std::function<bool()>& cancelled) {
    detected_ports_.clear();
    const Link::DeviceSurvey survey(link_);
    for (int port = 1; port <= last_probed_port; ++port) {
        clock_.Handle_events();
        if (!cancelled() && Comm_port_available(port))
            detected_ports_ << port;
    }
    if (ports_detected() && !detected_ports_.contains(comm_port))
        comm_port = detected_ports_.first();
}

bool Ports::Comm_port_available(int port) const {
    const Milliseconds start = clock_.Now();
    const bool opened = link_.Open(port, probe_baud_rate);
    link_.Close();
    return opened && clock_.Now() - start < slowest_probe;
}

bool Ports::Port_takes_output(int port, int baud_rate) const {
    const bool taken = link_.Open(port, baud_rate) && link_.Send_to_port(" ");
    link_.Close();
    return taken;
}

}  // namespace quillon
