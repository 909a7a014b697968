#pragma once

#include <QWidget>

#include "comms/ports.h"
#include "core/translator.h"

namespace quillon {

/// Detects the ports behind a panel that lies over `screen` and can be cancelled.
void Detect_ports_behind_panel(QWidget& screen, Ports& ports, int& comm_port,
                               Translator& translator);

}  // namespace quillon
