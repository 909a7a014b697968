#pragma once

#include <span>

#include "core/ui/page.h"

namespace quillon {

std::span<const PageEntry> Recorder_channel_pages();

}  // namespace quillon
