#pragma once

#include <QSerialPort>

#include <functional>
#include <optional>

#include "comms/link.h"
#include "core/files.h"

namespace quillon {

/// The machine's serial devices, numbered from 1 as ports; listing them is slow.
QStringList Serial_devices_in_port_order();

/// Port n is COMn on Windows. Elsewhere it is what the link "com<n>" in the work folder points
/// to, or else the machine's n-th serial device.
class SerialLink : public Link {
public:
    explicit SerialLink(Folders folders,
                        std::function<QStringList()> list_devices = Serial_devices_in_port_order);

    QString Device_of(int port) const override;
    bool Open(int port, int baud_rate) override;
    void Close() override;
    bool Send_to_port(const QByteArray& bytes) override;
    qsizetype Bytes_waiting() const override;
    QByteArray Read_waiting() override;
    void Discard_input() override;

protected:
    void Begin_survey() override { ++surveys_; }
    void End_survey() override;

private:
    Folders folders_;
    std::function<QStringList()> list_devices_;
    int surveys_ = 0;
    mutable std::optional<QStringList> surveyed_devices_;
    QSerialPort port_;
};

/// Devices as they are numbered: USB adapters first, and ttyS2 before ttyS10.
QStringList In_port_order(QStringList devices);

}  // namespace quillon
