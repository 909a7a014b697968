#pragma once

#include <span>

#include "core/ui/page.h"

namespace quillon {

/// The pages of the small instruments.
std::span<const PageEntry> Small_pages();

}  // namespace quillon
