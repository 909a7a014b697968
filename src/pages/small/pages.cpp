#include "pages/small/pages.h"

#include "pages/small/control_page.h"
#include "pages/small/hardware_page.h"

namespace quillon {

std::span<const PageEntry> Small_pages() {
    static constexpr PageEntry pages[] = {
        {"Form1", Make_page<ControlPage>},
        {"Form4", Make_page<HardwarePage>},
    };
    return pages;
}

}  // namespace quillon
