#include "controller/basic/alarms_page.h"

#include "controller/basic/value_row.h"
#include "core/ui/kit.h"
#include "store/controller_places.h"
#include "store/workspace.h"

namespace quillon {
namespace {

constexpr int alarms_in_a_group = 4;

Group Alarm_slot(ControllerStore& s, const int& alarm_group, int slot) {
    using Alarm = ControllerStore::Alarm;
    const auto number = [&alarm_group, slot] { return alarms_in_a_group * alarm_group + slot; };
    const auto its = [&s, number](auto Alarm::*record) {
        return [&s, number, record ]() -> auto& {
            return s.alarm[number()].*record;
        };
    };
    const auto caption = [number](QString what) {
        return [number, what] { return QString("Alarm %1 %2").arg(number()).arg(what); };
    };
    const auto places = [&s, number] {
        return Alarm_type_decimal_places(s, s.alarm[number()].type);
    };

    return Group{
        "",
        List(QString("Combo%1").arg(2 * slot - 1), its(&Alarm::type)).Label(caption("type")),
        Value_row(3 * slot - 2, its(&Alarm::trip)).Label(caption("trip")).Places(places),
        Value_row(3 * slot - 1, its(&Alarm::hysteresis))
            .Label(caption("hysteresis"))
            .Places(places),
        Value_row(3 * slot, its(&Alarm::time_hysteresis)).Label(caption("time hysteresis")),
    };
}

}  // namespace

ControllerAlarmsPage::ControllerAlarmsPage(Workspace& workspace)
    : Page(workspace, "Form51", "Alarms") {
    Only_commits_mark_change();
    auto& s = workspace.controller_store();
    const auto slot = [&](int number) { return Alarm_slot(s, alarm_group_, number); };

    Lay_out(Rows{
        Options("Option3D1", alarm_group_, {"Alarms 1 to 4", "Alarms 5 to 8"})
            .Label("Select alarm group :-")
            .Selects(),
        Columns{slot(1), slot(2)},
        Columns{slot(3), slot(4)},
        Group{"",
              Columns{Rows{List("Combo2", s.alarm_disable_source).Label("Alarm disable source")},
                      Rows{List("Combo4", s.global_alarm_ack_source)}},
              Ok_button()},
    });
}

}  // namespace quillon
