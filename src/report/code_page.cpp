#include "report/code_page.h"

namespace quillon {
namespace {

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F.
constexpr char16_t windows_1252_high[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr int high_first = 0x80;
constexpr int high_end = 0xA0;

}  // namespace

QChar From_code_page(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    return code >= high_first && code < high_end ? QChar(windows_1252_high[code - high_first])
                                                 : QChar(code);
}

std::optional<char> To_code_page(QChar character) {
    const char16_t code = character.unicode();
    if (code < high_first || (code >= high_end && code <= 0xFF))
        return static_cast<char>(code);
    for (int index = 0; index < high_end - high_first; ++index) {
        if (windows_1252_high[index] == code)
            return static_cast<char>(high_first + index);
    }
    return std::nullopt;
}

}  // namespace quillon
