#include "core/numbers.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace quillon {
namespace {

constexpr int most_decimals_typed = 5;
constexpr int most_places = 9;

struct TypedNumber {
    QString digits;  // with their sign and point
    QString decimals;
    int exponent = 0;
};

TypedNumber Parse(const QString& text) {
    static const QRegularExpression pattern(R"(^([+-]?\d*(?:\.(\d*))?)(?:[eE]([+-]?\d{1,4}))?)");
    const auto match = pattern.match(text.simplified().remove(' '));
    return {match.captured(1), match.captured(2), match.captured(3).toInt()};
}

// Moving the exponent rather than multiplying keeps a typed half exactly a half:
// 1.015 * 100 is 101.49999999999999, but "1.015e2" is 101.5.
double Scaled(const QString& text, int places) {
    const TypedNumber number = Parse(text);
    return QString("%1e%2").arg(number.digits).arg(number.exponent + places).toDouble();
}

double Rounded_half_to_even(double value) {
    return std::isfinite(value) ? value - std::remainder(value, 1.0) : value;
}

}  // namespace

QString Format_fixed(qint64 raw, int places) {
    places = std::clamp(places, 0, most_places);
    QString text = QString::number(qAbs(raw)).rightJustified(places + 1, '0');
    text.insert(text.size() - places, '.');
    return raw < 0 ? '-' + text : text;
}

double Leading_number(const QString& text) {
    return Scaled(text, 0);
}

bool Begins_with_number(const QString& text) {
    return std::ranges::any_of(Parse(text).digits, [](QChar c) { return c.isDigit(); });
}

int Count_decimals_typed(const QString& text) {
    return static_cast<int>(std::min<qsizetype>(Parse(text).decimals.size(), most_decimals_typed));
}

int Raw_value_typed(const QString& text, int places, Limits limits) {
    const double raw = Rounded_half_to_even(Scaled(text, places));
    return static_cast<int>(std::max<double>(limits.low, std::min<double>(limits.high, raw)));
}

int Decimals_that_fit(const QString& text, Limits limits) {
    int places = Count_decimals_typed(text);
    while (places > 0 && !limits.Admit(Scaled(text, places)))
        --places;
    return places;
}

}  // namespace quillon
