#pragma once

#include <QDialog>

#include "core/params.h"
#include "report/report_layout.h"

class QLineEdit;
class QScrollBar;

namespace quillon {

class PageView;
class Workspace;

/// The range of a margin's bar on a side of `length` twips: a sixteenth to a quarter of it,
/// with a click beside the thumb moving it by an eightieth.
struct MarginRange {
    Limits limits;
    int page_step = 0;
};
MarginRange Margin_range(int length);

/// The page margins, on a picture of the printer's sheet. Moving them marks no change.
class PageSetupWindow : public QDialog {
    Q_OBJECT

public:
    PageSetupWindow(Workspace& workspace, QWidget* parent);

    void reject() override {}

private:
    void Show_margins();

    Workspace& workspace_;
    PageGeometry geometry_;
    PageView* view_;
    QLineEdit* horizontal_text_;
    QLineEdit* vertical_text_;
};

}  // namespace quillon
