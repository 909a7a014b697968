#pragma once

#include <map>

#include "comms/clock.h"
#include "comms/frames.h"
#include "comms/link.h"
#include "core/model.h"

namespace quillon {

enum class Coil { block_accepted = 7, byte_transfer = 8, transfer_running = 4000 };
enum class Register { communications_test = 88, instrument_type = 4031 };

/// Memory addresses, both ends included.
struct AddressRange {
    int first = 0;
    int last = 0;

    int size() const { return last - first + 1; }
};

/// What a command gave, or the kind of failure that it gave up on.
template <typename Value>
struct Answer {
    ReplyStatus status;
    Value value{};

    bool ok() const { return status == ReplyStatus::good; }
    bool Is(const Value& expected) const { return ok() && value == expected; }

    Value Value_or_throw() const {
        if (!ok())
            throw TransferError(status);
        return value;
    }
};

/// Failed exchanges by kind. The third of one kind is the last.
class FailureCounts {
public:
    bool Allow_another_after(ReplyStatus failure) { return ++counts_[failure] < 3; }

private:
    std::map<ReplyStatus, int> counts_;
};

/// The commands of the instrument on one port. The port is closed when this goes.
class Instrument {
public:
    Instrument(const Model& model, int comm_port, Link& link, Clock& clock)
        : model_(model), comm_port_(comm_port), link_(link), clock_(clock) {}
    ~Instrument() { Close_comm_port(); }
    Q_DISABLE_COPY_MOVE(Instrument)

    const Model& model() const { return model_; }
    Clock& clock() const { return clock_; }

    /// A port that does not open is not reported: it shows as an instrument that does not answer.
    void Open_comm_port();
    void Close_comm_port() { link_.Close(); }

    // These open the port and leave it open.
    Answer<bool> Read_coil(Coil coil);
    /// A coil read whose outcome does not matter. Its reply differs from its request, so a line
    /// that gives back the request itself has no instrument on it, only a loop-back plug or an
    /// adapter that echoes: that throws.
    void Read_coil_of_an_instrument(Coil coil);
    /// Gives the state that the instrument echoes.
    Answer<bool> Write_coil_on_off(Coil coil, bool on);
    /// Reads a coil twice, as an instrument expects before it is asked for its memory.
    void Announce_read(Coil coil);
    Answer<QByteArray> Read_block(AddressRange range);

    // These open the port and close it again.
    Answer<int> Read_register(Register address);
    /// Tells a BX630 or BZ630 that a transfer begins or is over; other models are not told.
    void Set_transfer_running(bool running);

    // These expect an open port. The byte commands throw when `failures` allows no further try.
    quint8 Read_image_byte(int address, FailureCounts& failures);
    void Write_image_byte(int address, quint8 byte, FailureCounts& failures);
    /// The write that ends a byte-by-byte download. It is made once, whatever the reply.
    void Write_end_mark();
    Answer<QByteArray> Request_block(AddressRange range);
    /// There is no reply: Coil::block_accepted tells the outcome.
    void Send_block(int first_address, const QByteArray& data);

private:
    /// A reply's bytes when it is good; otherwise whatever arrived.
    using Reply = Answer<QByteArray>;
    /// Block data carry neither the address nor the function of their request.
    enum class Framing { framed, block_data };

    Reply Exchange(const QByteArray& request, int reply_size, Framing framing = Framing::framed);
    Reply Receive_reply(const QByteArray& request, int expected, Framing framing);
    Reply Repeat_exchange(const QByteArray& request, int reply_size, FailureCounts& failures,
                          Milliseconds pause = {});
    void Let_the_line_fall_quiet();
    Reply Command(const QByteArray& request, int reply_size, Milliseconds pause = {});
    QByteArray Byte_command(const QByteArray& request, FailureCounts& failures);

    const Model& model_;
    int comm_port_;
    Link& link_;
    Clock& clock_;
};

/// The BX630 and BZ630, which are told of a transfer and keep their hardware as option codes.
inline bool Is_multi_channel(const Model& model) {
    return model.Is(ModelIndex::bx630, ModelIndex::bz630);
}

}  // namespace quillon
