#pragma once

#include <QDialog>

#include "comms/ports.h"
#include "core/translator.h"

namespace quillon {

/// Chooses `comm_port`: one of the first six at a click, any other with OK. There is no cancel.
class PortsDialog : public QDialog {
    Q_OBJECT

public:
    PortsDialog(Ports& ports, int& comm_port, int baud_rate, Translator& translator,
                QWidget* parent);

    void reject() override {}

private:
    // While it is open, one listing of the devices serves its column, its probes and its list.
    Link::DeviceSurvey survey_;
};

}  // namespace quillon
