#pragma once

#include <QAbstractItemView>
#include <QTimer>
#include <optional>

#include "core/ui/busy_pointer.h"
#include "core/ui/page.h"

namespace quillon {

/// Copies the set-up of one channel of a BX630 or BZ630 to others.
class CopyInputsPage : public Page {
public:
    explicit CopyInputsPage(Workspace& workspace);

private:
    /// A list of the fitted channels, which keeps `selected` up to date.
    Element Channel_list(const char* name, QAbstractItemView::SelectionMode mode,
                         std::vector<int>& selected);
    int Channel_count() const;
    void Copy();
    void Advance_gauge();

    Workspace& workspace_;
    std::vector<int> source_;
    std::vector<int> destinations_;
    QTimer gauge_timer_{this};
    int gauge_steps_ = 0;
    /// From the copy until the gauge is full, or the dialog goes.
    std::optional<BusyPointer> busy_;
};

}  // namespace quillon
