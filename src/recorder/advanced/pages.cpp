#include "recorder/advanced/pages.h"

namespace quillon {

std::span<const PageEntry> Recorder_advanced_pages() {
    return {};
}

}  // namespace quillon
