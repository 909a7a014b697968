#include "recorder/channels/chart_scaling_page.h"

#include "recorder/fields.h"
#include "recorder/pen_rules.h"

namespace quillon {
namespace {

constexpr int interval_off = 9;
constexpr int range_page_step = 20;

}  // namespace

ChartScalingPage::ChartScalingPage(Workspace& workspace)
    : Page(workspace, "Form81", "Chart Scaling Configuration") {
    auto& s = workspace.recorder_store();

    const auto its = [this](auto& records) { return Chosen_of(records, current_scale_); };
    const auto scales = [&] { return Numbered_choices("%1", 1, Tw420_pen_count(s)); };
    const auto pens = [&] { return Translated_pens(workspace); };
    const auto range_end = [&](const char* box, auto& records, const char* bar) {
        return Number(box, its(records))
            .Places_that_fit(its(s.tw420_scale_engineering_dp))
            .With_bar(bar)
            .Paging_by(range_page_step);
    };

    Before_refresh([&, scales] {
        Keep_listed(current_scale_, scales());
        Limit_tw420_scale_pens(s);
    });

    Name_ok_button("Command3D1", Verbatim("Ok"));
    Lay_out(Rows{
        Group{"", Selector("Combo1", "Scale to Configure", current_scale_, scales),
              Number("Text1", s.scale_print_interval)
                  .Word_at(interval_off, "Off")
                  .With_bar("HScroll1")},
        Group{"", List("Combo2", its(s.tw420_scale_print_pen), pens).Label(Verbatim("Scale Pen"))},
        Group{"",
              // Unlike the zero below it, the full scale marks a change only when it commits.
              range_end("Text2", s.tw420_scale_engineering_high, "HScroll2")
                  .Label(Verbatim("Scale Full Scale"))
                  .Marks_change_on_commit_only(),
              Places_buttons("SSOption1", its(s.tw420_scale_engineering_dp), 2)
                  .Label(Verbatim("Scale Dec Point")),
              range_end("Text3", s.tw420_scale_engineering_low, "HScroll3")
                  .Label(Verbatim("Scale Zero"))},
        Group{
            "", List("Combo3", its(s.tw420_scale_number_of_divisions)),
            Fitted_list("Combo4", its(s.tw420_scale_print_source), workspace, Digital_source_map)},
    });
}

}  // namespace quillon
