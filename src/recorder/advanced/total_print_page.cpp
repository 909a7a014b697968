#include "recorder/advanced/total_print_page.h"

#include "recorder/pen_rules.h"
#include "store/recorder_codes.h"

namespace quillon {

TotalPrintPage::TotalPrintPage(Workspace& workspace)
    : RecorderAdvancedPage(workspace, "Form37", "Total Print") {
    auto& s = store_;
    const auto is_chosen = [this] { return totaliser_ != no_totaliser; };
    const auto name = [=, this] {
        return is_chosen() ? QString("Totalizer %1").arg(totaliser_) : "None";
    };
    const auto pen = Chosen_of(s.tot_print_pen, totaliser_);

    On_activate([=, this] {
        totaliser_ = store_.current_totaliser;
        if (Is_tw420() && is_chosen())
            Limit_tw420_pen(store_, pen());
    });

    List pen_list = Is_tw420()
                        ? List("Combo1", pen, [&s] { return Choices_of(Tw420_pen_texts(s)); })
                        : List("Combo1", pen);

    Name_ok_button("Command3D1", Verbatim("Ok"));
    Close_on_ok();
    Lay_out(Rows{
        Group{"", Note(Verbatim(name)).Named("Panel3D2").Bold(),
              Rows{pen_list.Label([=] { return name() + " Print Pen"; }),
                   Digital_source_list("Combo2", Chosen_of(s.tot_print_pen_src, totaliser_))
                       .Label([=] { return name() + " Print Pen Source"; })}
                  .Shown_when(is_chosen)},
        Group{"",
              List("Combo3", s.tot_print_all)
                  .Label(Is_tw420() ? "Automatic print time" : "Print All Totals Interval"),
              Digital_source_list("Combo4", s.tot_print_all_src).Label("Print All Totals Source"),
              Ok_button()},
    });
}

}  // namespace quillon
