#include "store/totaliser_counts.h"

namespace quillon {

int Count_places(int point_position) {
    return CountDigits::count - std::clamp(point_position, 0, CountDigits::count);
}

QString Count_text(const CountDigits& digits, int format) {
    QString text;
    for (const NumParam& digit : digits)
        text += QString::number(digit.value);
    return format < CountDigits::count ? text.insert(std::max(format, 0), '.')
                                       : text.leftJustified(format, '0');
}

}  // namespace quillon
