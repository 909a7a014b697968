#include "report/image_values.h"

namespace quillon {
namespace {

int Digit_at(const QString& name, qsizetype position) {
    return position < name.size() && name[position].isDigit() ? name[position].digitValue() : 0;
}

}  // namespace

std::optional<qint64> Image_to_integer(const MemoryImage& image, int address, int count,
                                       bool is_signed) {
    if (address < 0 || count < 0 || count > 4 || address > image.size() - count)
        return std::nullopt;
    qint64 value = 0;
    for (int i = 0; i < count; ++i)
        value = value * 256 + static_cast<quint8>(image[address + i]);
    const qint64 half = count == 0 ? 0 : qint64{1} << (8 * count - 1);
    return is_signed && value >= half ? value - 2 * half : value;
}

int Slot_letter_index(const QString& name) {
    const char16_t letter = name.size() > 2 ? name[2].unicode() : 0;
    if (letter >= 'A' && letter <= 'H')
        return letter - 'A' + 1;
    if (letter >= 'J' && letter <= 'N')
        return letter - 'A';
    if (letter >= 'P' && letter <= 'Z')
        return letter - 'A' - 1;
    return 1;
}

int Channel_index(const QString& name) {
    constexpr int channels_per_letter = 6;
    const qsizetype group = name.isEmpty() ? -1 : QStringLiteral("ABCD").indexOf(name[0]);
    return group < 0 ? 1 : static_cast<int>(group) * channels_per_letter + Digit_at(name, 1);
}

int Designation_number(const QString& name) {
    if (name.size() > 7 && name[7] == ' ')
        return Digit_at(name, 6);
    return Digit_at(name, 6) * 10 + Digit_at(name, 7);
}

}  // namespace quillon
