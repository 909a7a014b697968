#include "controller/basic/pages.h"

namespace quillon {

std::span<const PageEntry> Controller_basic_pages() {
    return {};
}

}  // namespace quillon
