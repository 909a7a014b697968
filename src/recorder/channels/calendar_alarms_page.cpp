#include "recorder/channels/calendar_alarms_page.h"

#include "core/ui/kit.h"
#include "recorder/channels/alarms_rules.h"
#include "store/workspace.h"

namespace quillon {
namespace {

struct UnitRow {
    const CalendarUnit& unit;
    const char* name;
    const char* wildcard_text;
};

constexpr UnitRow unit_rows[] = {
    {calendar_day, "Day", "** - Every Day"},
    {calendar_month, "Month", "*** - Every Month"},
    {calendar_year, "Year", "** - Every Year"},
    {calendar_hours, "Hours", "** - Every Hour"},
};
constexpr int minutes_row = std::size(unit_rows) + 1;

constexpr const char* month_names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

Choices Two_digit_choices(int first, int last) {
    Choices choices;
    for (int number = first; number <= last; ++number)
        choices.push_back({number, QString::number(number).rightJustified(2, '0')});
    return choices;
}

Choices Unit_choices(const EditContext& context, const UnitRow& row, bool with_wildcard) {
    Choices choices = Two_digit_choices(row.unit.first, row.unit.wildcard - 1);
    if (&row.unit == &calendar_month) {
        for (auto& [month, text] : choices)
            text = context.Translate_text(month_names[month - 1]);
    }
    if (with_wildcard)
        choices.push_back({row.unit.wildcard, context.Translate_text(row.wildcard_text)});
    return choices;
}

Group Alarm_frame(const EditContext& context, int number, CalendarAlarm& alarm) {
    const auto list_name = [number](int list) {
        return QString("Combo%1(%2)").arg(list).arg(number - 1);
    };

    Rows on_time;
    Rows off_time;
    for (int list = 1; const UnitRow& row : unit_rows) {
        const auto off_is_locked = [&] { return Off_time_is_locked(alarm, row.unit); };
        on_time.Add(List(list_name(list), alarm.on_time.*row.unit.record,
                         [&] { return Unit_choices(context, row, true); })
                        .Label(QString("On %1").arg(row.name))
                        .Enabled_when([&] { return !On_time_is_locked(alarm, row.unit); }));
        off_time.Add(
            List(list_name(minutes_row + list), alarm.off_time.*row.unit.record,
                 [&, off_is_locked] { return Unit_choices(context, row, off_is_locked()); })
                .Label(QString("Off %1").arg(row.name))
                .Enabled_when(std::not_fn(off_is_locked)));
        ++list;
    }
    const Choices minutes = Two_digit_choices(0, 59);
    on_time.Add(List(list_name(minutes_row), alarm.on_time.mins, minutes).Label("On Minutes"));
    off_time.Add(
        List(list_name(2 * minutes_row), alarm.off_time.mins, minutes).Label("Off Minutes"));

    const QString title = QString("Real Time Alarm %1").arg(number);
    return Group{
        title,
        Options(QString("SSOption%1").arg(number), alarm.enable, {"no", "yes"}).Captioned_by(title),
        Columns{on_time, off_time}.Enabled_when([&] { return alarm.enable.value != 0; }),
    };
}

}  // namespace

CalendarAlarmsPage::CalendarAlarmsPage(Workspace& workspace)
    : Page(workspace, "Form74", "Real Time Alarms") {
    auto& alarms = workspace.recorder_store().tw420_rti;

    Before_refresh([&] { std::ranges::for_each(alarms, Settle_wildcards); });

    Name_ok_button("Command3D1", Verbatim("Ok"));
    Lay_out(Rows{Alarm_frame(workspace, 1, alarms[1]), Alarm_frame(workspace, 2, alarms[2])});
}

}  // namespace quillon
