#pragma once

#include <QByteArray>

#include "core/error.h"

// The bytes on the line. See docs/serial-protocol.md.
namespace quillon {

enum class FunctionCode : char {
    read_coil = 1,
    read_register = 3,
    write_coil = 5,
    read_byte = 65,
    write_byte = 66,
    read_block = 67,
    write_block = 68,
};

inline constexpr int crc_size = 2;

QByteArray Append_crc16(QByteArray bytes);
bool Reply_crc_ok(const QByteArray& reply);

/// A 16-bit field, high byte first.
QByteArray Word_bytes(int value);

/// Every request names an address; `fields` is what follows it.
QByteArray Request_frame(FunctionCode function, int address, const QByteArray& fields = {});

enum class ReplyStatus { good = 1, corrupted = 2, incomplete = 3, missing = 4 };

/// A failure of the line or the instrument. Its message is an English text, to be translated.
class TransferError : public Error {
public:
    using Error::Error;
    explicit TransferError(ReplyStatus failure);
};

}  // namespace quillon
