#pragma once

#include "store/totaliser_counts.h"

namespace quillon {

/// Stores a BZ630's predetermined count. The digits typed before the point set `point_position`.
void Enter_count_with_point(NumParam& count, NumParam& point_position, const QString& typed);

/// Stores a TW420's count, padded with zeros, and the format that its point gives.
/// Anything but digits and one point stores nothing.
void Enter_count_digits(CountDigits& digits, NumParam& format, const QString& typed);

/// ".XXXXXXXX" to "XXXXXXXX00.", for the formats from 0.
QStringList Count_format_texts();

}  // namespace quillon
