#pragma once

#include <QWidget>

#include "report/report_layout.h"

namespace quillon {

/// A sheet of paper drawn to the printer's proportions, with its margin lines.
class PageView : public QWidget {
public:
    explicit PageView(const PageGeometry& geometry);

    void Show_margins(int margin_horizontal, int margin_vertical);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PageGeometry geometry_;
    bool shows_margins_ = false;
};

}  // namespace quillon
