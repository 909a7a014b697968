#pragma once

#include "core/ui/kit.h"

namespace quillon {

/// The two ends of a range, which share their decimal places.
inline Rows Range(Number high, Number low, const Dynamic<int>& places) {
    return Rows{high.Places(places), low.Places(places)};
}

}  // namespace quillon
