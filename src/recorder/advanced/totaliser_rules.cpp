#include "recorder/advanced/totaliser_rules.h"

#include <QRegularExpression>

#include "core/numbers.h"

namespace quillon {
namespace {

constexpr int last_count_format = 10;

int Count_integer_digits_typed(const QString& typed) {
    const QString before_point = typed.section('.', 0, 0);
    return static_cast<int>(
        std::ranges::count_if(before_point, [](QChar c) { return c >= '0' && c <= '9'; }));
}

}  // namespace

void Enter_count_with_point(NumParam& count, NumParam& point_position, const QString& typed) {
    point_position.Set_limited(Count_integer_digits_typed(typed));
    count.value = Raw_value_typed(typed, Count_places(point_position.value), count.limits());
}

void Enter_count_digits(CountDigits& digits, NumParam& format, const QString& typed) {
    static const QRegularExpression count(R"(\A[0-9]*\.?[0-9]*\z)");
    if (!count.match(typed).hasMatch())
        return;

    format.Set_limited(Count_integer_digits_typed(typed));
    const QString padded = QString(typed).remove('.').leftJustified(CountDigits::count, '0');
    for (int place = 1; place <= CountDigits::count; ++place)
        digits[place].value = padded[place - 1].digitValue();
}

QStringList Count_format_texts() {
    QStringList texts;
    for (int format = 0; format <= last_count_format; ++format)
        texts << QString(CountDigits::count, 'X').leftJustified(format, '0').insert(format, '.');
    return texts;
}

}  // namespace quillon
