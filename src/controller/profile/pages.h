#pragma once

#include <span>

#include "core/ui/page.h"

namespace quillon {

std::span<const PageEntry> Controller_profile_pages();

}  // namespace quillon
