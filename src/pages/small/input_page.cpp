#include "pages/small/input_page.h"

#include "core/ui/kit.h"
#include "pages/small/board_rules.h"
#include "pages/small/hardware_rules.h"
#include "pages/small/input_rules.h"
#include "pages/small/range_fields.h"
#include "store/workspace.h"

namespace quillon {
namespace {

Number High(const char* name, NumParam& record) {
    return Number(name, record).Label("High");
}

Number Low(const char* name, NumParam& record) {
    return Number(name, record).Label("Low");
}

}  // namespace

SmallInputPage::SmallInputPage(Workspace& workspace) : Page(workspace, "Form6", "Analog inputs") {
    auto& s = workspace.small_store();
    const Model& model = workspace.model();
    NumParam& places = s.number_of_decimal_places;
    const bool level = Measures_level(model);
    const auto when = [&](bool (*rule)(const SmallStore&, const Model&)) {
        return [&, rule] { return rule(s, model); };
    };
    // A level indicator blanks the lists that do not apply. The others show what a preset chose.
    const auto offer = [&](List list, const Condition& applies) -> List {
        return level ? list.Applies_when(applies) : list.Enabled_when(applies);
    };

    On_activate([&] { Apply_input_preset(s, model); });
    Before_refresh([&, this] {
        Limit_electrical_range(s);
        Widen_limits_with_ranges(s);
        electrical_places_shown_ = Electrical_places(s);
        electrical_range_editable_ = Electrical_range_applies(s, model);
    });

    List type("Combo1", s.input_type);
    // Only boxes that the user could have left take their shown numbers again.
    type.On_edit([&, this] {
        if (electrical_range_editable_)
            Reenter_electrical_range(s, electrical_places_shown_);
    });
    List lineariser("Combo3", s.lineariser_type);
    lineariser.Offering([&](int code) { return Model_offers(model, Lineariser{code}); });

    const Group process_variable{
        "Process variable",
        offer(type, when(Input_type_applies)),
        offer(lineariser, when(Lineariser_applies)),
        offer(List("Combo5", s.lineariser_units), when(Lineariser_units_apply)),
        List("Combo4", s.broken_sensor).Enabled_when(when(Fault_handling_applies)),
        Number("Text3", s.fault_detection_level).Enabled_when(when(Fault_handling_applies)),
        List("Combo6", s.input_filter),
    };
    Group volume{
        "",
        Number("Text8", s.specific_gravity).Places(3),
        Number("Text9", s.volume_constant).Places(1),
    };
    volume.Shown_when(level);
    Group electrical{
        "Electrical range",
        Range(High("Text2", s.electrical_range_high), Low("Text1", s.electrical_range_low),
              [&] { return Electrical_places(s); }),
    };
    electrical.Enabled_when(when(Electrical_range_applies))
        .Applies_when(when(Electrical_range_is_readable));
    const Group engineering{
        "Engineering range",
        High("Text4", s.engineering_range_high)
            .Places_that_fit(places)
            .On_enter([&] { Copy_range_to_remote_setpoint(s); })
            .On_leave([&] { Copy_range_high_to_remote_setpoint(s); }),
        Low("Text5", s.engineering_range_low).Places_that_fit(places).On_edit([&] {
            Copy_range_to_remote_setpoint(s);
        }),
        Places_buttons("Option3D1", places, model.Is(ModelIndex::q420) ? 3 : 4)
            .Label("Decimal places"),
    };
    Group remote_setpoint{
        "Remote setpoint",
        Range(High("Text7", s.remote_setpoint_range_high),
              Low("Text6", s.remote_setpoint_range_low), [&] { return places.value; }),
    };
    remote_setpoint.Enabled_when(when(Remote_setpoint_range_applies))
        .Shown_when(when(Remote_setpoint_fitted));

    const auto editable_range_places = [this] {
        return electrical_range_editable_ ? std::optional(electrical_places_shown_) : std::nullopt;
    };
    List configuration("Combo2", s.input_configuration);
    configuration
        .On_edit([&, editable_range_places] {
            Choose_input_configuration(s, model, editable_range_places());
        })
        // Only a change of configuration brings its default range.
        .On_repick([&, editable_range_places] {
            Choose_input_configuration_again(s, model, editable_range_places());
        });

    Lay_out(
        Rows{
            Row{configuration},
            Columns{Rows{process_variable, volume}, Rows{electrical, engineering, remote_setpoint}},
        },
        {Button("Command3D2", Verbatim("Lineariser"))
             .Opens("Form47")
             .Shown_when(Has_custom_lineariser(model))
             .Enabled_when(when(Breakpoints_apply))});
}

}  // namespace quillon
