#include "recorder/channels/copy_inputs_page.h"

#include <QListWidget>
#include <QProgressBar>
#include <chrono>

#include "core/ui/kit.h"
#include "recorder/channels/inputs_rules.h"
#include "store/recorder_codes.h"
#include "store/workspace.h"

namespace quillon {
namespace {

constexpr std::chrono::milliseconds time_per_channel{125};

/// A TW630's channels have no gaps, so row n is channel n + 1. Rows that stay keep their selection.
void List_channels(QListWidget& list, int count) {
    const QSignalBlocker no_action(list);
    while (list.count() > count)
        delete list.takeItem(count);
    while (list.count() < count)
        list.addItem(Channel_title(list.count() + 1));
}

std::vector<int> Selected_channels(const QListWidget& list) {
    std::vector<int> channels;
    for (const QListWidgetItem* item : list.selectedItems())
        channels.push_back(list.row(item) + 1);
    return channels;
}

}  // namespace

CopyInputsPage::CopyInputsPage(Workspace& workspace)
    : Page(workspace, "Form26", "Analog Inputs"), workspace_(workspace) {
    connect(&gauge_timer_, &QTimer::timeout, this, &CopyInputsPage::Advance_gauge);

    const auto show_progress = [this](QProgressBar& gauge) {
        gauge.setMaximum(Channel_count());
        gauge.setValue(gauge_steps_);
    };

    Name_ok_button("Command3D3", Verbatim("Exit"));
    Close_on_ok();
    Lay_out(Rows{
        Note(Verbatim("COPY ANALOG INPUTS")).Bold(),
        Columns{
            Group{Verbatim("Source"), Note(Verbatim("Source Analog Input")),
                  Channel_list("List1", QAbstractItemView::SingleSelection, source_)},
            Group{Verbatim("Destination"), Note(Verbatim("Destination Analog Input")),
                  Channel_list("List2", QAbstractItemView::ExtendedSelection, destinations_)},
        },
        Group{Verbatim("Function"),
              Columns{Row{Button("Command3D1", Verbatim("Copy"), [this] { Copy(); })
                              .Edits()
                              .Shown_when(
                                  [this] { return !source_.empty() && !destinations_.empty(); }),
                          Custom<QProgressBar>("Gauge1", show_progress).Shown_when([this] {
                              return gauge_timer_.isActive();
                          })},
                      Ok_button()}},
    });
}

Element CopyInputsPage::Channel_list(const char* name, QAbstractItemView::SelectionMode mode,
                                     std::vector<int>& selected) {
    const auto show = [this, &selected](QListWidget& list) {
        List_channels(list, Channel_count());
        selected = Selected_channels(list);
    };
    const auto set_up = [this, mode](QListWidget& list) {
        list.setSelectionMode(mode);
        connect(&list, &QListWidget::itemSelectionChanged, this, &Page::Refresh);
    };
    return Custom<QListWidget>(name, show, set_up);
}

int CopyInputsPage::Channel_count() const {
    return static_cast<int>(
        Fitted_channels(workspace_.recorder_store(), workspace_.model()).size());
}

// Every channel is copied before the gauge starts, so that a Save or an Open while it runs never
// meets half a copy.
void CopyInputsPage::Copy() {
    for (const int destination : destinations_)
        Copy_channel(workspace_.recorder_store(), source_.front(), destination);

    gauge_steps_ = 0;
    gauge_timer_.start(time_per_channel);
    busy_.emplace();
}

void CopyInputsPage::Advance_gauge() {
    if (++gauge_steps_ >= Channel_count()) {
        gauge_timer_.stop();
        busy_.reset();
    }
    Refresh();
}

}  // namespace quillon
