#include "recorder/hardware/pages.h"

#include "recorder/hardware/hardware_page.h"
#include "recorder/hardware/modules_page.h"

namespace quillon {

std::span<const PageEntry> Recorder_hardware_pages() {
    static constexpr PageEntry pages[] = {
        {"Form31", Make_page<RecorderHardwarePage>},
        {"Form33", Make_page<OptionModulesPage>},
        {"Form71", Make_page<RecorderHardwarePage>},
        {"Form85", Make_page<OptionModulesPage>},
    };
    return pages;
}

}  // namespace quillon
