#include "comms/instrument.h"

#include <QtEndian>

namespace quillon {
namespace {

using namespace std::chrono_literals;
using enum FunctionCode;

constexpr auto reply_time_out = 3000ms;
constexpr auto quiet_before_retry = 100ms;
constexpr auto pause_after_opening = 100ms;
constexpr auto pause_after_coil_read = 200ms;
constexpr auto pause_after_announcing = 500ms;
constexpr auto pause_after_block_header = 2000ms;

constexpr int coil_reply_size = 6;
constexpr int register_reply_size = 7;
constexpr int echo_size = 8;
constexpr int byte_reply_size = 7;

QByteArray Coil_read_request(Coil coil) {
    return Request_frame(read_coil, qToUnderlying(coil), Word_bytes(1));
}

QByteArray Write_byte_request(int address, quint8 byte) {
    return Request_frame(write_byte, address, QByteArray(1, static_cast<char>(byte)));
}

}  // namespace

void Instrument::Open_comm_port() {
    link_.Open(comm_port_, model_.baud_rate);
    clock_.Wait_milliseconds(pause_after_opening);
}

Answer<bool> Instrument::Read_coil(Coil coil) {
    const Reply reply = Command(Coil_read_request(coil), coil_reply_size, pause_after_coil_read);
    return {reply.status, reply.ok() && reply.value[3] != '\0'};
}

void Instrument::Read_coil_of_an_instrument(Coil coil) {
    const QByteArray request = Coil_read_request(coil);
    if (Command(request, coil_reply_size, pause_after_coil_read).value == request)
        throw TransferError(ReplyStatus::missing);
}

Answer<bool> Instrument::Write_coil_on_off(Coil coil, bool on) {
    const Reply reply = Command(
        Request_frame(write_coil, qToUnderlying(coil), Word_bytes(on ? 0xFF00 : 0)), echo_size);
    return {reply.status, reply.ok() && reply.value[4] != '\0'};
}

void Instrument::Announce_read(Coil coil) {
    Read_coil(coil);
    clock_.Wait_milliseconds(pause_after_announcing);
    Read_coil(coil);
}

Answer<QByteArray> Instrument::Read_block(AddressRange range) {
    Announce_read(Coil::block_accepted);
    clock_.Wait_milliseconds(pause_after_announcing);
    return Request_block(range);
}

Answer<int> Instrument::Read_register(Register address) {
    const Reply reply = Command(Request_frame(read_register, qToUnderlying(address), Word_bytes(1)),
                                register_reply_size);
    Close_comm_port();
    return {reply.status, reply.ok() ? qFromBigEndian<quint16>(reply.value.data() + 3) : 0};
}

void Instrument::Set_transfer_running(bool running) {
    if (!Is_multi_channel(model_))
        return;
    Write_coil_on_off(Coil::transfer_running, running);
    Close_comm_port();
}

quint8 Instrument::Read_image_byte(int address, FailureCounts& failures) {
    return Byte_command(Request_frame(read_byte, address), failures).at(4);
}

void Instrument::Write_image_byte(int address, quint8 byte, FailureCounts& failures) {
    Byte_command(Write_byte_request(address, byte), failures);
}

void Instrument::Write_end_mark() {
    Exchange(Write_byte_request(model_.bounds.image_bound, 0), byte_reply_size);
}

Answer<QByteArray> Instrument::Request_block(AddressRange range) {
    const Reply reply = Exchange(Request_frame(read_block, range.first, Word_bytes(range.size())),
                                 range.size() + crc_size, Framing::block_data);
    return {reply.status, reply.value.left(range.size())};
}

void Instrument::Send_block(int first_address, const QByteArray& data) {
    link_.Send_to_port(
        Request_frame(write_block, first_address, Word_bytes(static_cast<int>(data.size()))));
    clock_.Wait_milliseconds(pause_after_block_header);
    link_.Send_to_port(Append_crc16(data));
}

// What waits before a request cannot be its reply: it is discarded.
Instrument::Reply Instrument::Exchange(const QByteArray& request, int reply_size, Framing framing) {
    link_.Discard_input();
    link_.Send_to_port(request);
    return Receive_reply(request, reply_size, framing);
}

// A reply with more bytes behind it may be one that came late, and a reply from another slave or
// for another function is not the answer: neither is trusted.
Instrument::Reply Instrument::Receive_reply(const QByteArray& request, int expected,
                                            Framing framing) {
    clock_.Wait_until([&] { return link_.Bytes_waiting() >= expected; }, reply_time_out);
    const QByteArray received = link_.Read_waiting();
    if (received.size() < expected)
        return {received.isEmpty() ? ReplyStatus::missing : ReplyStatus::incomplete, received};

    const bool answers_request =
        framing == Framing::block_data || received.first(2) == request.first(2);
    const bool good = received.size() == expected && answers_request && Reply_crc_ok(received);
    return {good ? ReplyStatus::good : ReplyStatus::corrupted, received};
}

// The pause follows every exchange but the one that gives up.
Instrument::Reply Instrument::Repeat_exchange(const QByteArray& request, int reply_size,
                                              FailureCounts& failures, Milliseconds pause) {
    while (true) {
        Reply reply = Exchange(request, reply_size);
        if (!reply.ok() && !failures.Allow_another_after(reply.status))
            return reply;
        if (pause > 0ms)
            clock_.Wait_milliseconds(pause);
        if (reply.ok())
            return reply;
        Let_the_line_fall_quiet();
    }
}

// What is still on its way for a failed exchange must not answer the retry. A line that never
// falls quiet is given up on after a reply's time-out: the retry then fails as well, and counts.
void Instrument::Let_the_line_fall_quiet() {
    const Milliseconds latest = clock_.Now() + reply_time_out;
    do {
        link_.Discard_input();
        clock_.Wait_until([this] { return link_.Bytes_waiting() > 0; }, quiet_before_retry);
    } while (link_.Bytes_waiting() > 0 && clock_.Now() < latest);
}

Instrument::Reply Instrument::Command(const QByteArray& request, int reply_size,
                                      Milliseconds pause) {
    Open_comm_port();
    FailureCounts failures;
    return Repeat_exchange(request, reply_size, failures, pause);
}

QByteArray Instrument::Byte_command(const QByteArray& request, FailureCounts& failures) {
    return Repeat_exchange(request, byte_reply_size, failures).Value_or_throw();
}

}  // namespace quillon
