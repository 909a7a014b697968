#include "core/times.h"

#include <QRegularExpression>

#include "core/numbers.h"

namespace quillon {
namespace {

constexpr int unset_hours = 24;

QString Two_digits(int number) {
    return QString("%1").arg(number, 2, 10, QChar('0'));
}

bool Is_time_of_day(const QString& text) {
    static const QRegularExpression pattern(R"(^(\*\*|[01]?\d|2[0-3]):(\*\*|[0-5]?\d)$)");
    return text.contains(pattern);
}

}  // namespace

QString Format_time(const NumParam& hours, const NumParam& minutes) {
    const bool unset = hours.limhi == unset_hours && hours.value == unset_hours;
    return (unset ? "**" : Two_digits(hours.value)) + ':' + Two_digits(minutes.value);
}

bool Enter_time_value(NumParam& hours, NumParam& minutes, QString text, TimeKind kind) {
    text.remove(' ').replace('.', ':');
    if (!text.contains(':') || (kind == TimeKind::duration && text.section(':', -1).contains('*')))
        text = "0:0";

    const bool readable = hours.limhi > unset_hours || Is_time_of_day(text);
    if (!readable)
        text = "0:0";

    const QString typed_hours = text.section(':', 0, 0);
    const QString typed_minutes = text.section(':', 1, 1);
    if (typed_hours == "**" && hours.limhi == unset_hours)
        hours.value = unset_hours;
    else
        hours.value = Raw_value_typed(typed_hours, 0, hours.limits());
    if (typed_minutes != "**")
        minutes.value = Raw_value_typed(typed_minutes, 0, minutes.limits());
    return readable;
}

}  // namespace quillon
