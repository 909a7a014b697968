#include "comms/frames.h"

namespace quillon {
namespace {

constexpr char device_address = 1;

char High_byte(int value) {
    return static_cast<char>(value >> 8);
}

char Low_byte(int value) {
    return static_cast<char>(value);
}

const char* Message_for(ReplyStatus failure) {
    switch (failure) {
        case ReplyStatus::corrupted:
            return "Corrupted signals";
        case ReplyStatus::incomplete:
            return "Instrument showing error";
        default:
            return "No response from instrument - check correct Comm port is selected";
    }
}

}  // namespace

QByteArray Append_crc16(QByteArray bytes) {
    int crc = 0xFFFF;
    for (const quint8 byte : std::as_const(bytes)) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
    }
    return bytes.append(Low_byte(crc)).append(High_byte(crc));
}

bool Reply_crc_ok(const QByteArray& reply) {
    return reply.size() >= crc_size && Append_crc16(reply.chopped(crc_size)) == reply;
}

QByteArray Word_bytes(int value) {
    return QByteArray().append(High_byte(value)).append(Low_byte(value));
}

QByteArray Request_frame(FunctionCode function, int address, const QByteArray& fields) {
    const auto head = QByteArray().append(device_address).append(static_cast<char>(function));
    return Append_crc16(head + Word_bytes(address) + fields);
}

TransferError::TransferError(ReplyStatus failure) : Error(Message_for(failure)) {}

}  // namespace quillon
