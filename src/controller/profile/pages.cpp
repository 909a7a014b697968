#include "controller/profile/pages.h"

namespace quillon {

std::span<const PageEntry> Controller_profile_pages() {
    return {};
}

}  // namespace quillon
