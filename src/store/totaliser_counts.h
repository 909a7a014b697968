#pragma once

// A recorder's totaliser counts have eight digits. "tot n preset dp" says how many of them stand
// before the point, for both counts of the totaliser.

#include <QString>

#include "core/params.h"

namespace quillon {

using CountDigits = Numbered<NumParam, 8>;

/// The decimal places of a BZ630's count.
int Count_places(int point_position);

/// A TW420's count: "123.45678" in format 3. Formats 9 and 10 add one and two zeros.
QString Count_text(const CountDigits& digits, int format);

}  // namespace quillon
