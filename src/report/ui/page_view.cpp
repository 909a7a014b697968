#include "report/ui/page_view.h"

#include <QPainter>
#include <QScreen>

namespace quillon {
namespace {

constexpr int shadow = 6;

}  // namespace

PageView::PageView(const PageGeometry& geometry) : geometry_(geometry) {
    setObjectName("Picture1(0)");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(120, 120);
}

void PageView::Show_margins(int margin_horizontal, int margin_vertical) {
    geometry_.margin_horizontal = margin_horizontal;
    geometry_.margin_vertical = margin_vertical;
    shows_margins_ = true;
    update();
}

QSize PageView::sizeHint() const {
    // The longer side of the sheet takes most of the screen's height.
    const int longer = screen()->availableSize().height() * 7 / 10;
    const int width = std::max(geometry_.width, 1);
    const int height = std::max(geometry_.height, 1);
    return width < height ? QSize(longer * width / height, longer)
                          : QSize(longer, longer * height / width);
}

void PageView::paintEvent(QPaintEvent*) {
    const QSizeF sheet(std::max(geometry_.width, 1), std::max(geometry_.height, 1));
    const QSizeF room = QSizeF(size()) - QSizeF(shadow, shadow);
    const QSizeF shown = sheet.scaled(room, Qt::KeepAspectRatio);
    const QRectF paper(
        QPointF((room.width() - shown.width()) / 2, (room.height() - shown.height()) / 2), shown);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(paper.translated(shadow, shadow), palette().shadow());
    painter.fillRect(paper, Qt::white);

    painter.translate(paper.topLeft());
    painter.scale(shown.width() / sheet.width(), shown.height() / sheet.height());
    if (shows_margins_) {
        painter.setPen(QPen(Qt::black, 0));
        const int w = geometry_.width;
        const int h = geometry_.height;
        const int across = geometry_.margin_horizontal;
        const int down = geometry_.margin_vertical;
        painter.drawLine(0, across, w, across);
        painter.drawLine(0, h - across, w, h - across);
        painter.drawLine(down, 0, down, h);
        painter.drawLine(w - down, 0, w - down, h);
    }
}

}  // namespace quillon
