#pragma once

#include <QSocketNotifier>
#include <QTimer>

#include "instrument/simulated_instrument.h"

namespace quillon {

/// A serial port without hardware, reached through a symbolic link for as long as it lives.
class PseudoTerminal {
public:
    /// Replaces an earlier link of that name, but no other file.
    explicit PseudoTerminal(const QString& link_path);
    ~PseudoTerminal();
    Q_DISABLE_COPY_MOVE(PseudoTerminal)

    /// The descriptor of the far end, where an instrument would be.
    int far_end() const { return far_end_; }

private:
    QString link_path_;
    int far_end_ = -1;
    int near_end_ = -1;  ///< Held open, or the far end would hang up whenever the port is closed.
};

/// An instrument that answers on a pseudo-terminal while events are being handled.
class InstrumentOnTerminal {
public:
    InstrumentOnTerminal(SimulatedInstrument& instrument, const QString& link_path);

private:
    void Read_from_line();
    void Send_next_piece();

    SimulatedInstrument& instrument_;
    PseudoTerminal terminal_;
    QSocketNotifier notifier_;
    QByteArrayList pieces_;
    QTimer piece_timer_;
    QTimer silence_timer_;
};

}  // namespace quillon
