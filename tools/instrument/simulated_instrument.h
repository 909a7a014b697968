#pragma once

#include <QByteArrayList>
#include <functional>
#include <map>

#include "core/model.h"

namespace quillon {

enum class Fault {
    none,
    silence,  ///< The request is lost: it has no effect and no reply.
    bad_crc,
    short_reply,
    reply_in_pieces,
    block_refused,    ///< Only a block write minds this one.
    other_slave,      ///< The reply names another slave. Block data, which name none, are spared.
    other_function,   ///< The reply names another function. Block data are spared.
    reply_held_back,  ///< The reply waits until another has gone, then goes just ahead of the next.
    echo,  ///< The request comes back as it was sent, and has no effect: a loop-back plug.
};

/// The instrument's end of docs/serial-protocol.md. It shares no code with the program's end, so
/// that a mistake in one is not mirrored in the other.
class SimulatedInstrument {
public:
    explicit SimulatedInstrument(const Model& model);

    /// Takes bytes from the line, in any portions, and gives those to send back, piece by piece.
    QByteArrayList Receive(const QByteArray& bytes);
    /// After a long silence a request that is still incomplete is given up.
    void Forget_partial_request() { input_.clear(); }

    /// Fits a BX630 or BZ630 with the boards and modules that a memory image names. Their option
    /// codes can be read but not written. Other models have none.
    void Fit_hardware_of(const QByteArray& image);

    /// How many requests have arrived.
    int exchanges() const { return exchanges_; }

    QByteArray memory;
    std::map<int, bool> coils;
    std::map<int, quint16> registers;
    /// Asked for each request, counted from 0.
    std::function<Fault(int exchange)> fault_at = [](int) { return Fault::none; };

private:
    QByteArray Take_request();
    QByteArray Carry_out(const QByteArray& request, Fault fault);
    QByteArrayList Sent_with_what_was_held_back(QByteArrayList pieces);
    bool Write_memory(int address, const QByteArray& bytes);
    bool Has_option_codes() const;

    const Model& model_;
    QByteArray input_;
    QByteArray held_back_;
    bool one_reply_has_passed_ = false;  ///< Since a reply was held back.
    int exchanges_ = 0;
    bool block_refused_ = false;  ///< Since coil 7 was last read.
};

}  // namespace quillon
