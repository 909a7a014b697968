#include "recorder/hardware/pages.h"

namespace quillon {

std::span<const PageEntry> Recorder_hardware_pages() {
    return {};
}

}  // namespace quillon
