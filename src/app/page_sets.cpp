#include "app/page_sets.h"

#include <ranges>

#include "controller/advanced/pages.h"
#include "controller/basic/pages.h"
#include "controller/profile/pages.h"
#include "pages/small/pages.h"
#include "recorder/advanced/pages.h"
#include "recorder/channels/pages.h"
#include "recorder/hardware/pages.h"
#include "report/ui/title_page.h"

namespace quillon {
namespace {

PageSet Set(const char* caption, std::initializer_list<int> form_numbers) {
    PageSet set{caption, {}};
    for (const int number : form_numbers)
        set.pages << QString("Form%1").arg(number);
    return set;
}

}  // namespace

std::vector<PageSet> Page_sets_of(const Model& model) {
    switch (model.model_index) {
        using enum ModelIndex;
        case q420:
        case q630:
            return {Set("", {4, 6, 5, 7, 19, 1, 9, 8, 11})};
        case q470:
            return {Set("", {4, 6, 22, 20, 8, 11, 21})};
        case q480:
            return {Set("", {4, 6, 22, 20, 8, 21, 47, 11})};
        case y470:
        case y480:
            return {Set("", {4, 6, 22, 20, 8, 47, 11})};
        case to420:
            return {Set("", {86, 89, 87, 88, 11})};
        case bx630:
            return {Set("", {31, 25, 27, 28, 29, 33, 32, 11})};
        case bz630:
            return {Set("Basic Level", {31, 25, 27, 28, 29, 30, 33, 32, 11}),
                    Set("Advanced Level", {45, 34, 35, 36, 38, 39, 40, 42, 44})};
        case tw420:
            if (model.recorder_variant == RecorderVariant::b)
                return {Set("", {71, 25, 27, 29, 81, 85, 82, 84, 11})};
            return {Set("Basic Level", {71, 25, 27, 29, 81, 85, 82, 11}),
                    Set("Advanced Level", {77, 75, 80, 72, 73, 74, 76, 40, 44, 83, 78})};
        case q860:
            return {Set("Basic Level", {49, 50, 51, 52, 53, 54, 11}),
                    Set("Advanced Level", {55, 56, 58, 60, 61, 62, 63, 66})};
        case q730:
            return {Set("Basic level", {49, 50, 51, 52, 53, 54, 56, 67, 68, 69, 11}),
                    Set("Advanced level", {55, 56, 58, 60, 61, 62, 63, 66})};
        case q740:
            return {Set("Basic Config.", {49, 50, 51, 53, 54, 56, 11}),
                    Set("Profile and Setpoint Config.", {52, 67, 68, 69}),
                    Set("Advanced Config.", {55, 58, 60, 61, 62, 63, 66})};
    }
    return {};
}

QStringList Pages_outside_sets(const Model& model) {
    using enum ModelIndex;
    QStringList pages;
    if (model.Is(bx630, bz630))
        pages << "Form26";  // Copy input channels

    if (model.Is(bz630) || model.recorder_variant == RecorderVariant::a)
        pages << "Form37";  // Total print

    if (model.family == Family::controller) {
        pages << "Form59"
              << "Form65";  // Custom sources, output assignment

        // No control opens the hardware page and the block diagram.
        pages << "Form57"
              << "Form64";
    }
    return pages;
}

// Total Print edits the totaliser that its totaliser page has selected.
bool Goes_with_its_opener(const QString& page) {
    return page == "Form37";
}

Page* Make_page_named(const QString& name, Workspace& workspace) {
    static constexpr PageEntry common_pages[] = {{"Form11", Make_page<TitlePage>}};
    const std::span<const PageEntry> catalogues[] = {
        common_pages,
        Small_pages(),
        Recorder_hardware_pages(),
        Recorder_channel_pages(),
        Recorder_advanced_pages(),
        Controller_basic_pages(),
        Controller_advanced_pages(),
        Controller_profile_pages(),
    };

    for (const PageEntry& entry : catalogues | std::views::join) {
        if (name == entry.name)
            return entry.make(workspace);
    }
    return nullptr;
}

}  // namespace quillon
