#include "controller/advanced/pages.h"

namespace quillon {

std::span<const PageEntry> Controller_advanced_pages() {
    return {};
}

}  // namespace quillon
