#include "comms/serial_link.h"

#include <QFileInfo>
#include <QOperatingSystemVersion>
#include <QRegularExpression>
#include <QSerialPortInfo>

namespace quillon {
namespace {

constexpr bool on_windows =
    QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows;

constexpr int drain_limit_ms = 250;

}  // namespace

QStringList Serial_devices_in_port_order() {
    QStringList devices;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        devices << info.systemLocation();
    return In_port_order(devices);
}

QStringList In_port_order(QStringList devices) {
    static const QRegularExpression usb("usb|ACM", QRegularExpression::CaseInsensitiveOption);
    std::ranges::sort(devices, {}, [](const QString& device) {
        return std::tuple(!device.contains(usb), device.size(), device);
    });
    return devices;
}

SerialLink::SerialLink(Folders folders, std::function<QStringList()> list_devices)
    : folders_(std::move(folders)), list_devices_(std::move(list_devices)) {
    // An unplugged adapter would otherwise report the same error for ever.
    QObject::connect(&port_, &QSerialPort::errorOccurred, &port_, [this](auto error) {
        if (error == QSerialPort::ResourceError && port_.isOpen())
            port_.close();
    });
}

QString SerialLink::Device_of(int port) const {
    if (on_windows)
        return {};
    const QFileInfo link(folders_.Work_file(QString("com%1").arg(port)));
    if (link.isSymLink())
        return link.symLinkTarget();
    if (surveys_ == 0)
        return list_devices_().value(port - 1);
    // Listed only when first needed, so that a survey of linked ports lists nothing.
    if (!surveyed_devices_)
        surveyed_devices_ = list_devices_();
    return surveyed_devices_->value(port - 1);
}

void SerialLink::End_survey() {
    if (--surveys_ == 0)
        surveyed_devices_.reset();
}

bool SerialLink::Open(int port, int baud_rate) {
    if (port_.isOpen())
        return true;
    const QString device = on_windows ? QString("COM%1").arg(port) : Device_of(port);
    if (device.isEmpty())
        return false;

    port_.setPortName(device);
    port_.setBaudRate(baud_rate);
    if (!port_.open(QIODevice::ReadWrite))
        return false;
    Discard_input();
    return true;
}

void SerialLink::Close() {
    if (port_.bytesToWrite() > 0)
        port_.waitForBytesWritten(drain_limit_ms);
    if (port_.isOpen())
        port_.close();
}

bool SerialLink::Send_to_port(const QByteArray& bytes) {
    return port_.isOpen() && port_.write(bytes) == bytes.size();
}

qsizetype SerialLink::Bytes_waiting() const {
    return port_.bytesAvailable();
}

QByteArray SerialLink::Read_waiting() {
    return port_.isOpen() ? port_.readAll() : QByteArray();
}

void SerialLink::Discard_input() {
    if (port_.isOpen())
        port_.clear(QSerialPort::Input);
}

}  // namespace quillon
