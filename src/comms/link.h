#pragma once

#include <QByteArray>
#include <QString>

namespace quillon {

/// The machine's serial ports, one open at a time, at 8 data bits, no parity and 1 stop bit.
/// Nothing here throws: a port that is closed or has vanished sends and receives nothing.
class Link {
public:
    virtual ~Link() = default;

    /// What a port number stands for, where its name does not say; otherwise empty.
    virtual QString Device_of(int port) const = 0;

    /// Leaves an open port as it is. False if the port is not open afterwards.
    virtual bool Open(int port, int baud_rate) = 0;
    virtual void Close() = 0;

    virtual bool Send_to_port(const QByteArray& bytes) = 0;
    virtual qsizetype Bytes_waiting() const = 0;
    virtual QByteArray Read_waiting() = 0;
    virtual void Discard_input() = 0;
};

}  // namespace quillon
