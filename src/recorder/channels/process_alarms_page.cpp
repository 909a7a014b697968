#include "recorder/channels/process_alarms_page.h"

#include "recorder/channels/alarms_rules.h"
#include "recorder/fields.h"
#include "store/recorder_codes.h"

namespace quillon {
namespace {

constexpr int hysteresis_page_step = 10;

Choices Alarm_choices(const Model& model) {
    Choices choices;
    for (int alarm = 1; alarm <= Process_alarm_count(model); ++alarm)
        choices.push_back({alarm, QString("Process alarm %1").arg(Alarm_letter(alarm))});
    return choices;
}

}  // namespace

RecorderAlarmsPage::RecorderAlarmsPage(Workspace& workspace)
    : Page(workspace, "Form27", "Process Alarms") {
    auto& s = workspace.recorder_store();
    const Model& model = workspace.model();
    const bool tw420 = model.Is(ModelIndex::tw420);

    const auto its = [this](auto& records) { return Chosen_of(records, current_alarm_); };
    const auto is_on = [&] { return Process_alarm_is_on(s, current_alarm_); };
    const auto is_at_work = [&, is_on] {
        return is_on() && Process_alarm_has_source(s, current_alarm_);
    };
    const auto places = [&] { return Alarm_source_decimal_places(s, model, current_alarm_); };
    // Taking the source away greys the trip without blanking it, until the alarm is shown again.
    const auto trip_in_sight = [this, is_at_work] { return is_at_work() || trip_left_in_sight_; };
    const auto forget_trip = [this] { trip_left_in_sight_ = false; };
    On_activate(forget_trip);

    const Group parameters{
        "Alarm Parameters",
        List("Combo2", its(s.process_alarm_type)).On_edit(forget_trip),
        Fitted_list("Combo3", its(s.process_alarm_source), workspace, Analog_source_map)
            .Enabled_when(is_on)
            .On_edit([&] {
                Limit_trip_for_new_source(s, current_alarm_);
                trip_left_in_sight_ = !Process_alarm_has_source(s, current_alarm_);
            }),
    };
    const Number trip = Number("Text1", its(s.process_alarm_trip))
                            .Places(places)
                            .With_bar("HScroll1")
                            .Applies_when(trip_in_sight)
                            .Enabled_when(is_at_work);
    Rows levels{
        Number("Text4", its(s.process_alarm_hysteresis))
            .Places(places)
            .With_bar("HScroll2")
            .Paging_by(hysteresis_page_step),
        Number("Text2", its(s.process_alarm_time_hysteresis))
            .Label(
                [&] { return s.process_alarm_time_hysteresis[current_alarm_].name + " (Seconds)"; })
            // A refresh shows it plainly, then again through its point as it switches the
            // alarm's value fields on; that second show is what the user sees.
            .With_point_when(is_at_work)
            .With_bar("HScroll3")
            .Paging_by(hysteresis_page_step)
            .Shown_when(!tw420),
    };

    Name_ok_button("Command3D1", "Ok");
    Lay_out(Rows{
        Group{"", Selector("Combo1", Verbatim("Alarm To Configure"), current_alarm_,
                           Alarm_choices(model))
                      .On_edit(forget_trip)},
        parameters,
        Group{"", trip, levels.Applies_when(is_at_work),
              Text("Text3", its(s.process_alarm_tag))
                  .Max_length(20)
                  .Enabled_when(is_at_work)
                  .Shown_when(!tw420),
              Options("Option1", s.power_fail_indication_enable, {"no", "yes"})
                  .Label("Power Failure Indication")
                  .Shown_when(tw420)},
        Group{"", List("Combo4", s.ackn_type).Label("Acknowledge Type").On_edit(forget_trip),
              Fitted_list("Combo5", s.ackn_source, workspace, Digital_source_map)
                  .Label("Acknowledge Source")
                  .On_edit(forget_trip)},
    });
}

}  // namespace quillon
