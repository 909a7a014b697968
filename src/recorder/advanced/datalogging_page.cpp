#include "recorder/advanced/datalogging_page.h"

namespace quillon {

DataloggingPage::DataloggingPage(Workspace& workspace)
    : RecorderAdvancedPage(workspace, "Form44", "Memory Card Datalogging") {
    auto& s = store_;
    const Limits counts{1, Is_tw420() ? 12 : 24};
    const Limits intervals = Is_tw420() ? Limits{1, 240} : Limits{3, 3600};

    Before_refresh([this, counts] {
        channel_.Set_limits({1, counts.Limit(store_.mem_channels.value)});
        channel_.Set_limited(channel_.value);
    });
    // Not after typing: a typed count is stored as late as the click on the list of sources.
    const auto turn_to_added_channel = [this] {
        if (store_.mem_channels.value > channel_.limhi)
            channel_.value = store_.mem_channels.value;
    };

    const auto card_fitted = [&s] { return s.memory_card_option.value != 0; };
    Rows timing{Number("Text2", s.mem_scan)
                    .Label("Scan Interval (seconds)")
                    .With_bar("HScroll1", intervals)
                    .Paging_by(10)};
    if (!Is_tw420()) {
        timing.Add(Rows{
            Digital_source_list("Combo2", s.datalog_start_source).Label("Datalog start source"),
            Digital_source_list("Combo3", s.datalog_stop_source).Label("Datalog stop source")});
    }

    // Without a card every field is greyed, but OK still puts the page away.
    Lay_out(Rows{
        Rows{
            Group{"", Number("Text1", s.mem_channels)
                          .Label("Number of channels to log")
                          .Limited_to(counts)
                          .With_bar("HScroll2")
                          .Paging_by(1)
                          .On_scroll(turn_to_added_channel)},
            Group{
                "",
                Number("Text3", channel_)
                    .Label("Select Channel to Edit :-")
                    .With_bar("HScroll3")
                    .Paging_by(1)
                    .Selects()
                    .Marks_change(),
                List("Combo1", Chosen_of(s.mem_chan_src, channel_.value)).Label("Channel Source")},
        }
            .Enabled_when(card_fitted),
        Group{"", timing.Enabled_when(card_fitted), Ok_button()},
    });
}

}  // namespace quillon
