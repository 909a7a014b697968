#include "core/params.h"

#include "core/error.h"

namespace quillon {
namespace {

constexpr char instrument_degree = '\x81';
constexpr char latin1_degree = '\xb0';

}  // namespace

QString From_instrument_text(const QByteArray& text) {
    QByteArray latin1 = text;
    while (latin1.endsWith(' '))
        latin1.chop(1);
    return QString::fromLatin1(latin1.replace(instrument_degree, latin1_degree));
}

QByteArray To_instrument_text(const QString& text) {
    return text.toLatin1().replace(latin1_degree, instrument_degree);
}

void Throw_out_of_range() {
    throw Error("Subscript out of range");
}

}  // namespace quillon
