#include "recorder/channels/inputs_page.h"

#include "recorder/channels/inputs_rules.h"
#include "recorder/fields.h"
#include "store/recorder_codes.h"

namespace quillon {
namespace {

constexpr int tw630_shortest_filter = 5;
constexpr int tw420_shortest_filter = 1;

/// A TW420's group B keeps its place in the list, however few channels group A has.
Choices Channel_choices(const RecorderStore& store, const Model& model) {
    Choices choices;
    for (const int channel : Fitted_channels(store, model)) {
        for (int gap = static_cast<int>(choices.size()) + 1; gap < channel; ++gap)
            choices.push_back({gap, "Invalid"});
        choices.push_back({channel, Channel_title(channel)});
    }
    return choices;
}

struct RangeEnd {
    const char* box;
    Ref<NumParam> record;
};

/// `places_edited` runs after the user has typed a value or chosen a button.
Group Range(
    const char* title, const RangeEnd& low, const RangeEnd& high, const char* buttons,
    const Ref<NumParam>& places, int max_length, const Action& places_edited = [] {}) {
    const auto box = [&](const RangeEnd& end) {
        return Number(end.box, end.record)
            .Places_as_typed(places)
            .Max_length(max_length)
            .On_edit(places_edited);
    };
    return Group{title, box(low).Label("Low"), box(high).Label("High"),
                 Places_buttons(buttons, places, 3)
                     .Label(Verbatim("Decimal Places"))
                     .On_edit(places_edited)};
}

}  // namespace

RecorderInputsPage::RecorderInputsPage(Workspace& workspace)
    : Page(workspace, "Form25", "Analog Inputs") {
    auto& s = workspace.recorder_store();
    const Model& model = workspace.model();
    const bool tw420 = model.Is(ModelIndex::tw420);

    const auto its = [this](auto& records) { return Chosen_of(records, current_input_); };
    const auto is_on = [&] { return Channel_is_on(s, current_input_); };
    const auto after_channel_name = [this](const char* words) {
        return Verbatim(
            [this, words] { return Signal_name(current_input_) + Translate_text(words); });
    };

    Before_refresh([&] {
        current_input_ = Nearest_fitted_channel(s, model, current_input_);
        Keep_first_channel_on(s);
        engineering_places_shown_ = s.engineering_decimal_places[current_input_].value;
    });
    const auto note_engineering_places = [&] {
        if (s.engineering_decimal_places[current_input_].value != engineering_places_shown_)
            engineering_places_chosen_at_ = views();
    };

    Number fault_level = Number("Text5", its(s.broken_sensor_level))
                             .Label(after_channel_name(" fault level"))
                             .Places(tw420 ? 1 : 0)
                             .Max_length(5)
                             .Unit(Verbatim("%"));
    // A TW420 shows its tenths at once; the others show the level as stored until it is typed
    // or the engineering places are chosen, which show it again through its point.
    if (!tw420)
        fault_level.With_point_when([this] { return engineering_places_chosen_at_ == views(); });

    // A TW420's units for a lineariser that has them, a BX630's scale print; a BZ630 has none.
    List model_list("Combo5", tw420 ? Ref<EnumParam>(its(s.lineariser_units))
                                    : Ref<EnumParam>(its(s.scale_print)));
    if (tw420)
        model_list.Shown_when([&] { return Has_lineariser_units(s, current_input_); });
    else
        model_list.Shown_when(model.Is(ModelIndex::bx630));

    const Table channel{
        Row{Fitted_list("Combo1", its(s.input_type), workspace, Input_type_map),
            List("Combo3", its(s.lineariser_type)).Enabled_when(is_on)},
        Row{List("Combo4", its(s.broken_sensor_drive))
                .Label(after_channel_name(" Broken drive"))
                .Enabled_when(is_on),
            fault_level.Enabled_when(is_on)},
        Row{Number("Text6", its(s.filter_time))
                .Word_below(tw420 ? tw420_shortest_filter : tw630_shortest_filter, "Off")
                .Plain_at_refresh()
                .Max_length(3)
                .Enabled_when(is_on),
            model_list.Enabled_when(is_on)},
    };

    Name_ok_button("Command3D1", "Ok");
    Lay_out(
        Rows{Group{"", Selector("Combo2", "Input To Configure", current_input_,
                                [&] { return Channel_choices(s, model); })},
             Group{"", channel},
             Range("Electrical range", {"Text2", its(s.electrical_range_low)},
                   {"Text1", its(s.electrical_range_high)}, "Option3D1",
                   its(s.electrical_decimal_places), 5)
                 .Enabled_when(is_on)
                 .Enabled_when([&] { return Has_electrical_range(s, current_input_); }),
             Range("Engineering range", {"Text3", its(s.engineering_range_low)},
                   {"Text4", its(s.engineering_range_high)}, "Option3D8",
                   its(s.engineering_decimal_places), 6, note_engineering_places)
                 .Enabled_when(is_on),
             Group{"", Text("Text7", its(s.engineering_units)).Max_length(6)}.Enabled_when(is_on),
             Group{"", Text("Text8", its(s.channel_tag)).Max_length(20)}.Enabled_when(is_on),
             Group{"", Options("Option3D2", s.mains_frequency, {Verbatim("50Hz"), Verbatim("60Hz")})
                           .Label("Mains Frequency")}},
        {Button("Command3D2", "Copy Input Channels").Opens("Form26").Shown_when(!tw420)});
}

}  // namespace quillon
