#include "recorder/advanced/print_values_page.h"

#include "recorder/pen_rules.h"
#include "store/recorder_codes.h"

namespace quillon {
namespace {

constexpr int group_a = 1;
constexpr int group_b = 2;

}  // namespace

PrintValuesPage::PrintValuesPage(Workspace& workspace)
    : RecorderAdvancedPage(workspace, {"Form35", "Form72"}, "Print Values") {
    Name_ok_button("Command3D1", Verbatim("Ok"));
    if (Is_tw420())
        Lay_out_value_prints();
    else
        Lay_out_groups();
}

void PrintValuesPage::Lay_out_groups() {
    auto& s = store_;
    Before_refresh([this] { Keep_listed(item_, Signals()); });

    const auto settings = [&](int group, const QString& title, const char* interval,
                              const char* source) {
        return Group{
            title,
            List(interval, s.group_print_interval[group]).Label(title + " print value Interval"),
            Digital_source_list(source, s.group_print_source[group])
                .Label(title + " print value source")};
    };

    // OK stands in the last group's frame.
    Group group_b_frame = settings(group_b, "Group B", "Combo5", "Combo6");
    group_b_frame.Add(Ok_button());

    Lay_out(Rows{
        Group{"",
              Selector("Combo1", "Signal to be printed :-", item_, [this] { return Signals(); }),
              Row{Tick("Check3D1", "Group A", In_group(group_a)),
                  Tick("Check3D2", "Group B", In_group(group_b))}
                  .Label("Print values group"),
              List("Combo2", Chosen_of(s.print_value_color, item_)).Label("Print values pen")},
        settings(group_a, "Group A", "Combo3", "Combo4"),
        group_b_frame,
    });
}

void PrintValuesPage::Lay_out_value_prints() {
    auto& s = store_;
    const auto pen_label = [this] {
        return Translate_text("Value Print ") + QString::number(item_) + Translate_text(" Pen");
    };

    Lay_out(Rows{
        Group{"",
              Selector("Combo1", "Print Value :-", item_,
                       Numbered_choices(" %1", 1, s.tw420_value_print_source.count))
                  .Marks_change(),
              List("Combo2", Chosen_of(s.tw420_value_print_source, item_))
                  .Mapped(Sources(Analog_source_map)),
              List("Combo3", Chosen_of(s.chan_value_print_colour, item_))
                  .Offering([&s](int pen) { return pen <= Tw420_pens_offered(s); })
                  .Label(Verbatim(pen_label))},
        Group{"", List("Combo4", s.automatic_print_time), List("Combo5", s.print_data_source)},
        Group{"", List("Combo6", s.channel_data_print_source)},
    });
}

Choices PrintValuesPage::Signals() const {
    Choices listed;
    for (const int channel : Fitted_channels(store_, model_))
        listed.push_back({channel, "Analog Input " + Signal_name(channel)});
    for (int block = first_maths_signal; block <= last_maths_signal; ++block)
        listed.push_back({block, "Maths Block  " + Signal_name(block)});
    return listed;
}

// A signal's print code is the sum of its groups' numbers.
Setting PrintValuesPage::In_group(int group) {
    const auto record = Chosen_of(store_.print_value, item_);
    return {[=] { return record().value & group; },
            [=](int ticked) { record().value = (record().value & ~group) | (ticked ? group : 0); }};
}

}  // namespace quillon
