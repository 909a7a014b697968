#include "pages/small/alarms_page.h"

#include "core/ui/kit.h"
#include "pages/small/alarm_rules.h"
#include "store/workspace.h"

namespace quillon {
namespace {

struct AlarmEditors {
    const char* type;
    const char* trip;
    const char* trip_bar;
    const char* hysteresis;
    const char* hysteresis_bar;
};

constexpr AlarmEditors controller_alarms[] = {
    {"Combo1", "Text1", "HScroll1", "Text3", "HScroll3"},
    {"Combo2", "Text2", "HScroll2", "Text4", "HScroll4"},
};
constexpr AlarmEditors other_alarms[] = {
    {"Combo1", "Text1", nullptr, "Text4", "HScroll1"},
    {"Combo2", "Text2", nullptr, "Text6", "HScroll3"},
    {"Combo3", "Text3", nullptr, "Text5", "HScroll2"},
    {"Combo5", "Text7", nullptr, "Text8", "HScroll4"},
};

struct AlarmForm {
    const char* name;
    std::span<const AlarmEditors> alarms;
    const char* hysteresis;
};

const AlarmForm& Form_of(const Model& model) {
    static constexpr AlarmForm controller{"Form5", controller_alarms, "Combo3"};
    static constexpr AlarmForm indicator{"Form22", std::span(other_alarms).first(3), "Combo4"};
    static constexpr AlarmForm recorder{"Form87", other_alarms, "Combo4"};
    if (model.Is(ModelIndex::q420, ModelIndex::q630))
        return controller;
    return model.Is(ModelIndex::to420) ? recorder : indicator;
}

Group Alarm(SmallStore& s, const Model& model, int n, const AlarmEditors& names) {
    Number trip(names.trip, s.alarm_trip_value[n]);
    trip.Places([&, n] { return Trip_places(s, model, n); });
    if (names.trip_bar)
        trip.With_bar(names.trip_bar);
    if (Has_rate_alarms(model))
        trip.Unit([&, n] { return Is_rate_alarm(s, model, n) ? "% eng span/hour" : ""; });
    else
        trip.Unit(Verbatim([&, n] { return Is_loop_break_alarm(s, model, n) ? "(S)" : ""; }));

    Number hysteresis(names.hysteresis, s.alarm_custom_hysteresis[n]);
    hysteresis.Label(QString("Alarm %1 custom hysteresis").arg(n))
        .Places([&, n] { return Alarm_input_places(s, model, n); })
        .With_bar(names.hysteresis_bar)
        .Shown_when([&, n] { return Has_custom_hysteresis(s, model, n); });
    if (names.trip_bar)
        hysteresis.Unit(Verbatim(""));  // Its bar then starts where the trip's does.

    return Group{
        QString("Alarm %1").arg(n),
        List(names.type, s.alarm_type[n])
            .Offering([&](int type) { return Offers_alarm_type(s, model, type); })
            .On_edit([&, n] { Choose_alarm_type(s, model, n); }),
        trip,
        hysteresis,
    };
}

}  // namespace

SmallAlarmsPage::SmallAlarmsPage(Workspace& workspace)
    : Page(workspace, Form_of(workspace.model()).name, "Alarms") {
    auto& s = workspace.small_store();
    const Model& model = workspace.model();
    const AlarmForm& form = Form_of(model);

    Before_refresh([&] {
        Reset_alarms_of_missing_input(s, model);
        Limit_trips(s, model);
    });

    const auto alarm = [&](int number) { return Alarm(s, model, number, form.alarms[number - 1]); };
    const int count = static_cast<int>(form.alarms.size());
    const int in_first_column = count > 3 ? 2 : count;
    Columns alarms{Rows{For_each(1, in_first_column, alarm)}};
    if (count > in_first_column)
        alarms.Add(Rows{For_each(in_first_column + 1, count, alarm)});

    Lay_out(Rows{alarms, Row{List(form.hysteresis, s.alarm_hysteresis)}});
}

}  // namespace quillon
