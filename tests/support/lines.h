#pragma once

#include <QSet>
#include <QTemporaryDir>

#include "comms/serial_link.h"
#include "comms/transfer.h"
#include "instrument/pseudo_terminal.h"

// Lines to a simulated instrument, on which no test has to sleep.
namespace quillon {

/// The instrument in this process, and a clock that jumps.
class SimulatedLine : public Link, public Clock {
public:
    explicit SimulatedLine(const Model& model) : device(model) {}

    QString Device_of(int port) const override;
    bool Open(int port, int baud_rate) override;
    void Close() override;
    bool Send_to_port(const QByteArray& bytes) override;
    qsizetype Bytes_waiting() const override { return received.size(); }
    QByteArray Read_waiting() override { return std::exchange(received, {}); }
    void Discard_input() override { received.clear(); }

    Milliseconds Now() const override { return now_; }
    void Wait_milliseconds(Milliseconds duration) override;
    void Wait_until(const std::function<bool()>& done, Milliseconds limit) override;
    void Handle_events() override { on_events(); }

    SimulatedInstrument device;
    QSet<int> ports_that_open{1, 2};
    QSet<int> slow_ports;
    int open_port = 0;
    int baud_rate = 0;
    QByteArray received;

    /// "open", "close", "wait 100", "time-out 3000", a request in hex without its CRC, or the
    /// size of other bytes, as in "925 bytes".
    QStringList log;
    /// Called wherever the program would handle events.
    std::function<void()> on_events = [] {};

private:
    QByteArrayList under_way_;
    Milliseconds now_{0};
};

/// Waits for replies in earnest, but skips the fixed waits.
class HastyClock : public SystemClock {
public:
    void Wait_milliseconds(Milliseconds) override { Handle_events(); }
};

/// As HastyClock, but gives up on a reply after a quarter of a second. On a pseudo-terminal a
/// reply takes well under a millisecond, so that a peer which keeps silent costs little time.
class ImpatientClock : public HastyClock {
public:
    void Wait_until(const std::function<bool()>& done, Milliseconds limit) override {
        HastyClock::Wait_until(done, std::min(limit, Milliseconds(250)));
    }
};

/// Port 1 of a real link, with a work folder of its own.
struct TerminalPort {
    QTemporaryDir directory;
    QString link_path = directory.filePath("com1");
    SerialLink link{{directory.path()}};
    HastyClock clock;
};

/// The instrument behind a pseudo-terminal.
struct TerminalLine : TerminalPort {
    explicit TerminalLine(const Model& model) : device(model) {}

    SimulatedInstrument device;
    std::optional<InstrumentOnTerminal> cable{std::in_place, device, link_path};
};

/// Notes what a transfer shows, and agrees to everything.
struct NotingView : ProgressView, TransferMessages {
    void Show_box(const QString& caption) override {
        captions << caption;
        box_open = true;
    }
    void Close_box() override { box_open = false; }
    void Hide_gauge_until_accepted() override {}
    void Show_block_accepted() override {}
    void Set_gauge_range(AddressRange) override {}
    void Show_position(int, double done) override { fraction = done; }

    void Show_prompt(const QString& title, const QString& text) override {
        prompts << title + ": " + text;
    }
    void Show_warning(const QString& english) override { warnings << english; }
    bool Confirm_addresses() override { return true; }

    QStringList captions;
    QStringList prompts;
    QStringList warnings;
    double fraction = 0;
    bool box_open = false;
};

}  // namespace quillon
