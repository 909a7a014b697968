#include "recorder/channels/trace_pages.h"

#include "recorder/channels/chart_rules.h"
#include "recorder/fields.h"
#include "recorder/pen_rules.h"

namespace quillon {
namespace {

constexpr int shortest_scale_interval = 20;

const char* Function_title(const EnumParam& function) {
    if (function.Is(TraceFunction::trend))
        return "Function = Trend";
    return function.Is(TraceFunction::event) ? "Function = Event" : "Function = None";
}

}  // namespace

// TracePage

TracePage::TracePage(Workspace& workspace, const QString& name, Caption title)
    : Page(workspace, name, std::move(title)),
      workspace_(workspace),
      store_(workspace.recorder_store()) {
    Name_ok_button("Command3D1", Verbatim("Ok"));
}

Condition TracePage::Function_is(TraceFunction function) const {
    return [this, function] { return store_.trace_function[current_pen_].Is(function); };
}

Group TracePage::Selector_frame(Caption label, Dynamic<Choices> traces,
                                const Action& after_choice) {
    List selector = Selector("Combo1", std::move(label), current_pen_, std::move(traces));
    Options function = Options("Option3D1", Chosen_of(store_.trace_function, current_pen_),
                               {Verbatim("None"), Verbatim("Trend"), Verbatim("Event")});
    if (after_choice) {
        selector.On_edit(after_choice);
        function.On_edit(after_choice);
    }
    return Group{"", selector, function};
}

Group TracePage::Function_frame() {
    const Condition is_trend = Function_is(TraceFunction::trend);
    const Condition is_event = Function_is(TraceFunction::event);

    // One list serves as a trend's analog source and as an event's high source.
    const auto source = [this, is_trend]() -> EnumParam& {
        return (is_trend() ? store_.trend_source : store_.event_high_source)[current_pen_];
    };
    // Its title names the function, so it stands even where the function has no sources.
    return Group{
        [this] { return Function_title(store_.trace_function[current_pen_]); },
        List("Combo6", source)
            .Label([=] { return is_trend() ? source().name : "Event source  ---->>"; })
            .Mapped([this, is_trend] {
                const auto map = is_trend() ? Analog_source_map : Digital_source_map;
                return map(store_, workspace_.model());
            })
            .Shown_when([=] { return is_trend() || is_event(); }),
        Fitted_list("Combo2", Chosen_of(store_.event_low_source, current_pen_), workspace_,
                    Digital_source_map)
            .Label("Event source <<----")
            .Shown_when(is_event),
    }
        .Kept_when_empty();
}

Number TracePage::Zone_box() {
    return Number("Text4", Chosen_of(store_.zone_number, current_pen_))
        .Label([this] { return QString("Trace %1 zone number").arg(current_pen_); })
        .With_bar("HScroll1")
        .Paging_by(1);
}

// ChartRecordPage

ChartRecordPage::ChartRecordPage(Workspace& workspace)
    : TracePage(workspace, "Form30", "Chart Record Setup") {
    Group function = Function_frame();
    function.Add(Trend_fields().Shown_when(Function_is(TraceFunction::trend)));

    const Action refreshed = [this] { margins_built_last_ = false; };
    On_activate([this] { margins_built_last_ = true; });

    const Group interval{"", Number("Text2", store_.scale_print_interval)
                                 .Word_below(shortest_scale_interval, "off")
                                 .Without_trailing_point()
                                 .Unit(Verbatim("mm"))
                                 .After_every_enter(refreshed)
                                 .After_every_leaving(refreshed)};
    const Choices traces = Numbered_choices("Trace %1", 1, store_.trace_function.count);

    Lay_out(Rows{Selector_frame(Verbatim("Trace To Configure"), traces, refreshed), function,
                 interval, Colours_frame(), Zone_frame()});
}

Rows ChartRecordPage::Trend_fields() {
    const auto its = [this](auto& records) { return Chosen_of(records, current_pen_); };
    const auto places = [this] {
        return Range_decimal_places(store_, workspace_.model(), store_.trend_source[current_pen_]);
    };
    return Rows{
        Number("Text7", its(store_.trend_range_high)).Places(places),
        Number("Text1", its(store_.trend_range_low)).Places(places),
        Fitted_list("Combo3", its(store_.trend_scale_print_source), workspace_, Digital_source_map),
        Options("Option3D2", its(store_.trend_scale_print), {"No", "Yes"}).Label([this] {
            return store_.trend_scale_print[current_pen_].name + " Enable";
        }),
    };
}

Group ChartRecordPage::Colours_frame() {
    const auto its = [this](auto& records) { return Chosen_of(records, current_pen_); };
    const auto colours = [this] { return Trace_color_map(current_pen_); };
    return Group{
        Verbatim("Colours"),
        List("Combo4", its(store_.primary_trace_color))
            .Mapped(colours)
            .Label("Primary trace color"),
        List("Combo5", its(store_.secondary_trace_color))
            .Mapped(colours)
            .Label("Secondary trace color"),
        Fitted_list("Combo7", its(store_.secondary_trace_color_source), workspace_,
                    Digital_source_map)
            .Label("Secondary trace color source"),
    };
}

Group ChartRecordPage::Zone_frame() {
    const auto zone = [this] { return store_.zone_number[current_pen_].value; };
    const auto margin = [&](const char* list, Numbered<EnumParam, 10>& margins, const char* label) {
        // Zone 0 has no margins: its lists are blank, and borrow their entries from zone 1.
        const auto has_margins = [&margins, zone] { return margins.Has(zone()); };
        const auto record = [&margins, zone, has_margins]() -> EnumParam& {
            return margins[has_margins() ? zone() : 1];
        };
        return List(list, record)
            .Label([this, zone, has_margins, record, label] {
                if (margins_built_last_ && has_margins())
                    return record().name;
                return QString(label).arg(zone());
            })
            .Offering([this](int code) { return code <= Last_margin(store_); })
            .Applies_when(has_margins)
            .On_edit([this, zone] { Keep_margins_in_order(store_, zone()); });
    };
    // The zone box builds the lists of the stored zone on every key, Enter and leaving; the bar
    // builds them before it refreshes.
    const Action built = [this] { margins_built_last_ = true; };
    return Group{Verbatim("Zone"),
                 Zone_box()
                     .Plain_when_its_bar_moves()
                     .On_scroll([this] { margins_built_last_ = false; })
                     .After_each_key(built)
                     .After_every_enter(built)
                     .After_every_leaving(built),
                 margin("Combo8", store_.zone_left_margin, "Zone %1 left margin"),
                 margin("Combo9", store_.zone_right_margin, "Zone %1 right margin"), Ok_button()};
}

// PenFunctionPage

PenFunctionPage::PenFunctionPage(Workspace& workspace)
    : TracePage(workspace, "Form77", "Pen Function") {
    const auto pens = [this] { return Numbered_choices("Pen %1", 1, Tw420_pen_count(store_)); };
    Before_refresh([this, pens] { Keep_listed(current_pen_, pens()); });

    Lay_out(Rows{
        Selector_frame("Pen to Configure", pens),
        Function_frame(),
        Group{Verbatim("Zone"), Zone_box().Counted_from_one().Without_trailing_point()}.Shown_when(
            Function_is(TraceFunction::event)),
    });
}

}  // namespace quillon
