#include "pages/small/totaliser_page.h"

#include "core/ui/kit.h"
#include "store/small_store.h"
#include "store/workspace.h"

namespace quillon {

SmallTotaliserPage::SmallTotaliserPage(Workspace& workspace)
    : Page(workspace, "Form21", "Totalizer") {
    auto& s = workspace.small_store();
    NumParam& places = s.totalizer_decimal_place;

    // There are always two buttons to choose between.
    const int most_places = std::max(places.limhi, 1);
    On_activate([&places, most_places] { places.limhi = most_places; });

    Lay_out(Rows{
        Row{List("Combo1", s.totalizer_setup)},
        Group{"Preset values", Number("Text1", s.preset_value).Places_that_fit(places),
              Number("Text2", s.predetermined_value).Places_that_fit(places),
              Places_buttons("Option3D1", places, most_places).Label("Totalizer decimal places")},
        Group{"Totalizer count", Number("Text3", s.totalizer_full_scale_count).Places(3),
              Number("Text4", s.totalizer_count_cut_off).Places(s.number_of_decimal_places)},
    });
}

}  // namespace quillon
