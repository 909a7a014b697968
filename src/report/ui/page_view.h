#pragma once

#include <QWidget>
#include <optional>

#include "report/report_layout.h"

namespace quillon {

class ReportFonts;

/// A sheet of paper drawn to the printer's proportions, with a page of the report on it, or
/// with its margin lines.
class PageView : public QWidget {
public:
    PageView(const PageGeometry& geometry, const ReportFonts& fonts);

    void Show_page(const ReportPage* page);
    void Show_margins(int margin_horizontal, int margin_vertical);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PageGeometry geometry_;
    const ReportFonts& fonts_;
    const ReportPage* page_ = nullptr;
    bool shows_margins_ = false;
};

}  // namespace quillon
