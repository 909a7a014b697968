#pragma once

#include <QString>

#include "core/params.h"

namespace quillon {

/// A raw value with its point in place: 1234 at two places is "12.34", and 12 at none is "12.".
QString Format_fixed(qint64 raw, int places);

/// The number that a text begins with, or 0. Blanks are skipped and the point is always ".".
double Leading_number(const QString& text);

/// Whether the text begins with at least one digit, after any blanks, sign or point.
bool Begins_with_number(const QString& text);

/// How many digits were typed after the point, up to five.
int Count_decimals_typed(const QString& text);

/// The typed number times 10 to the power of `places`, rounded half to even, then limited.
int Raw_value_typed(const QString& text, int places, Limits limits);

/// The decimals typed, less as many as it takes for the raw value to lie within `limits`.
int Decimals_that_fit(const QString& text, Limits limits);

}  // namespace quillon
