#include "controller/profile/pages.h"

#include "controller/profile/control_page.h"
#include "controller/profile/programs_page.h"
#include "controller/profile/segments_page.h"

namespace quillon {

std::span<const PageEntry> Controller_profile_pages() {
    static constexpr PageEntry pages[] = {
        {"Form67", Make_page<ProfileControlPage>},
        {"Form68", Make_page<ProfileProgramsPage>},
        {"Form69", Make_page<ProfileSegmentsPage>},
    };
    return pages;
}

}  // namespace quillon
