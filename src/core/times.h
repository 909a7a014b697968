#pragma once

#include <QString>

#include "core/params.h"

namespace quillon {

enum class TimeKind {
    time_of_day,  ///< "**" leaves the hours unset, or the minutes as they were.
    duration,
};

/// "07:30", "100:00", or "**:30" where the hours are unset.
QString Format_time(const NumParam& hours, const NumParam& minutes);

/// Stores a typed time; "." serves as ":". A text without either is 00:00. So is one that is no
/// time of day where the records hold one, and then the result is false.
bool Enter_time_value(NumParam& hours, NumParam& minutes, QString text, TimeKind kind);

}  // namespace quillon
