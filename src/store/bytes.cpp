#include "store/bytes.h"

#include <limits>

#include "core/error.h"

namespace quillon {

Limits Range_of_bytes(int size, bool is_signed) {
    if (size >= 4)
        return {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    const int values = 1 << (8 * size);
    return is_signed ? Limits{-values / 2, values / 2 - 1} : Limits{0, values - 1};
}

void ByteWriter::Write_number(int value, int size) {
    for (int byte = 0; byte < size; ++byte)
        bytes_ += static_cast<char>(value >> (8 * byte));
}

void ByteWriter::Write_text(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    Write_number(static_cast<int>(utf8.size()), 4);
    Write_bytes(utf8);
}

int ByteReader::Read_number(int size, bool is_signed) {
    const QByteArray bytes = Reversed(Read_bytes(size));
    int value = is_signed && static_cast<qint8>(bytes.front()) < 0 ? -1 : 0;
    for (const char byte : bytes)
        value = (value << 8) | static_cast<quint8>(byte);
    return value;
}

QString ByteReader::Read_text() {
    const QByteArray utf8 = Read_bytes(Read_number(4));
    if (!utf8.isValidUtf8())
        throw Error("one of its texts is damaged");
    return QString::fromUtf8(utf8.constData(), utf8.size());
}

QByteArray ByteReader::Read_bytes(qsizetype count) {
    if (count < 0 || count > bytes_.size() - position_)
        throw Error("it ends too soon");
    position_ += count;
    return bytes_.sliced(position_ - count, count);
}

QByteArray Reversed(QByteArray bytes) {
    std::ranges::reverse(bytes);
    return bytes;
}

}  // namespace quillon
