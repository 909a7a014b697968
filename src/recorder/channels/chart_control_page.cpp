#include "recorder/channels/chart_control_page.h"

#include "recorder/channels/chart_rules.h"
#include "recorder/fields.h"

namespace quillon {
namespace {

Row Speed_row(const Workspace& workspace, int speed, auto box, QString list, EnumParam& source) {
    const QString label = QString("Chart speed %1").arg(speed);
    return Row{box.Label(label).Max_length(4).Unit("mm/hr"),
               Fitted_list(list, source, workspace, Digital_source_map).Label(label + " source")};
}

}  // namespace

ChartControlPage::ChartControlPage(Workspace& workspace)
    : Page(workspace, "Form29", "Chart Control") {
    auto& s = workspace.recorder_store();
    const Model& model = workspace.model();
    const bool tw420 = model.Is(ModelIndex::tw420);
    const auto offers_roll_settings = [this] { return offers_roll_settings_; };
    const auto follow_chart_type = [this, &s, &model] {
        offers_roll_settings_ = !Uses_fanfold(s, model);
    };
    // Choosing the type that is stored applies its rules too.
    const auto apply_chart_type = [&s, &model, follow_chart_type] {
        follow_chart_type();
        Fit_length_to_chart_type(s, model);
    };
    // Another configuration brings its own chart type, and with it the boxes that it calls for.
    On_load(follow_chart_type);

    // Only as the page loads: a configuration that is opened later keeps its own type.
    Put_tw630_on_roll(s, model);
    Before_refresh([&] { Limit_chart_length(s, model); });

    const auto settable_speed = [&](int speed) {
        return Speed_row(workspace, speed,
                         Number(QString("Text%1").arg(speed), s.chart_speed[speed]),
                         QString("Combo%1").arg(speed), s.chart_speed_source[speed]);
    };
    const Table speeds{
        Speed_row(workspace, 0, Entry("Label1", "0."), "Combo7", s.chart_speed_0_source)
            .Shown_when(!tw420),
        For_each(1, 3, settable_speed),
    };
    const Table chart{
        Row{List("Combo4", s.chart_type)
                .Label("Chart type")
                .Enabled_when(tw420)
                .On_edit(apply_chart_type)
                .On_repick(apply_chart_type),
            List("Combo5", s.chart_divisions).Label("Chart divisions").Shown_when(!tw420)},
        Row{Number("Text4", s.chart_length)
                .Label("Chart length")
                .Max_length(4)
                .Unit(Verbatim("metres")),
            List("Combo6", s.printing_speed).Label("Printing speed")},
        Row{List("Combo8", s.text_printing_enable).Shown_when(tw420)},
    };
    // Leaving one of these boxes counts as a change; the automatic rewind box is the exception.
    const auto enable = [](const char* name, Caption text, EnumParam& record) {
        return Tick(name, std::move(text), record).Marks_change_on_leaving();
    };
    const Columns enables{
        Rows{enable("Check3D6", "Glance view enable", s.glanceview_enable)
                 .Shown_when(offers_roll_settings),
             enable("Check3D4", "Pen lift enable", s.pen_lift_enable),
             enable("Check3D1", "Auto print enable", s.text_printing_enable).Shown_when(!tw420),
             Tick("Check3D9", "Automatic Rewind enable", s.automatic_rewind_enable)
                 .Shown_when(tw420)
                 .Shown_when(offers_roll_settings)},
        Rows{enable("Check3D5", "Alarm printing enable", s.alarm_printing_enable),
             enable("Check3D8", "Auto drop enable", s.auto_pen_drop_enable),
             enable("Check3D7", "Paper advance enable", s.paper_advance_enable).Shown_when(!tw420)},
        Rows{enable("Check3D2", tw420 ? "Time line Advance enable" : "Time alignment enable",
                    s.time_line_advance_enable),
             enable("Check3D3", "Chart speed select enable", s.chart_speed_select_enable)
                 .Shown_when(!tw420)},
        Rows{Ok_button("SSCommand1", Verbatim("OK"))},
    };

    Name_ok_button("Command3D1", Verbatim("Ok"));
    Lay_out(Rows{Group{"", speeds}, Group{"", chart}, Group{"", enables}});
}

}  // namespace quillon
