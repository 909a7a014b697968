#include "pages/small/pen_inputs_page.h"

#include "core/ui/kit.h"
#include "pages/small/input_rules.h"
#include "pages/small/range_fields.h"
#include "pages/small/two_pen_rules.h"
#include "store/workspace.h"

namespace quillon {

PenInputsPage::PenInputsPage(Workspace& workspace) : Page(workspace, "Form89", "Inputs") {
    auto& s = workspace.small_store();
    const auto input = [&, this]() -> AnalogInput& { return s.pen_input[selected_input_]; };
    const auto its = [input]<typename Record>(Record AnalogInput::*record) {
        return [input, record]() -> Record& { return input().*record; };
    };
    const auto label = [this](const char* text) {
        return Verbatim([this, text] {
            return Translate_text("Input ") + QString::number(selected_input_) +
                   Translate_text(text);
        });
    };
    const auto is_custom = [input] {
        return input().input_configuration.Is(InputConfiguration::custom);
    };
    using I = AnalogInput;
    const auto places = its(&I::number_of_decimal_places);

    On_activate([&s, input, this] {
        if (!Has_second_pen(s))
            selected_input_ = 1;
        Apply_pen_input_preset(input());
    });
    Before_refresh([&, this] { Restrict_input_2(s, selected_input_); });

    Options selector("Option3D1", selected_input_, {"Input 1", "Input 2"});
    selector.Storing({1, 2}).Label("Input to Configure").Selects();

    const Group sensor{
        "",
        List("Combo1", its(&I::input_configuration)).On_edit([input] {
            Choose_pen_input_configuration(input());
        }),
        List("Combo2", its(&I::input_type)).Enabled_when(is_custom),
        List("Combo3", its(&I::lineariser_type))
            .Offering([&, this](int code) {
                return Pen_input_offers(s, selected_input_, Lineariser{code});
            })
            .Enabled_when(is_custom),
        List("Combo4", its(&I::lineariser_units)).Label("Temperature Units").Enabled_when([input] {
            return !Has_linear_preset(input());
        }),
        List("Combo5", its(&I::broken_sensor)).Enabled_when(is_custom),
        List("Combo6", its(&I::input_filter)),
    };
    const Group ranges{
        "",
        Range(
            Number("Text3", its(&I::electrical_range_high)).Label(label(" Electrical Range High")),
            Number("Text4", its(&I::electrical_range_low)).Label(label(" Electrical Range Low")), 2)
            .Enabled_when(is_custom),
        Number("Text5", its(&I::engineering_range_high))
            .Label(label(" Engineering Range High"))
            .Places_as_typed(places),
        Number("Text6", its(&I::engineering_range_low))
            .Label(label(" Engineering Range Low"))
            .Places_as_typed(places),
        Places_buttons("Option3D2", places, 4).Label(label(" Number of Decimal Places")),
        Number("Text7", its(&I::fault_detection_level))
            .Label(label(" Fault Detection Level"))
            .With_bar("HScroll5")
            .Enabled_when(is_custom),
    };

    Lay_out(
        Rows{Row{selector}.Shown_when([&] { return Has_second_pen(s); }), Columns{sensor, ranges}});
}

}  // namespace quillon
