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

    /// While one lives, port numbers name devices from a single listing of the machine's, so
    /// that probing several ports lists them once. Surveys may nest; the next one lists afresh.
    class DeviceSurvey {
    public:
        explicit DeviceSurvey(Link& link) : link_(link) { link_.Begin_survey(); }
        ~DeviceSurvey() { link_.End_survey(); }
        DeviceSurvey(const DeviceSurvey&) = delete;
        DeviceSurvey& operator=(const DeviceSurvey&) = delete;

    private:
        Link& link_;
    };

protected:
    /// A link that names its ports without listing devices has nothing to hold.
    virtual void Begin_survey() {}
    virtual void End_survey() {}
};

}  // namespace quillon
