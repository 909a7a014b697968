#include "recorder/channels/pages.h"

namespace quillon {

std::span<const PageEntry> Recorder_channel_pages() {
    return {};
}

}  // namespace quillon
