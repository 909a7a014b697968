#include "core/ui/curve_plot.h"

#include <QPainter>

namespace quillon {
namespace {

constexpr int margin = 8;

}  // namespace

double Fraction_along(const Curve::Axis& axis, int value) {
    const double span = double(axis.range.high) - axis.range.low;
    return (double(value) - axis.range.low) / (span == 0 ? axis.span_when_empty : span);
}

CurveView::CurveView() {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void CurveView::Show_curve(Curve curve) {
    QList<QPoint>& points = curve.points;
    points.erase(std::ranges::is_sorted_until(points, {}, &QPoint::x), points.end());
    curve_ = std::move(curve);
    update();
}

QRectF CurveView::Plot_area() const {
    const QFontMetrics metrics = fontMetrics();
    const int y_labels =
        std::max({metrics.horizontalAdvance(curve_.y.low_label),
                  metrics.horizontalAdvance(curve_.y.high_label), metrics.height()});
    return QRectF(rect()).adjusted(y_labels + 2 * margin + 0.5, 2 * margin + 0.5, -2 * margin - 0.5,
                                   -metrics.height() - 2 * margin - 0.5);
}

void CurveView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(palette().base());
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);

    const QRectF area = Plot_area();
    Draw_axes(painter, area);

    const auto position = [&](QPoint point) {
        return QPointF(area.left() + area.width() * Fraction_along(curve_.x, point.x()),
                       area.bottom() - area.height() * Fraction_along(curve_.y, point.y()));
    };
    for (qsizetype end = 1; end < curve_.points.size(); ++end) {
        const QColor colour = curve_.colours.value(end - 1, curve_.colours.last());
        painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(position(curve_.points[end - 1]), position(curve_.points[end]));
    }
}

// The axes alone, as the instruments' own graphs have them: no grid.
void CurveView::Draw_axes(QPainter& painter, const QRectF& area) const {
    painter.setPen(palette().color(QPalette::Text));
    painter.drawLine(area.bottomLeft(), area.topLeft());
    painter.drawLine(area.bottomLeft(), area.bottomRight());

    const int line = fontMetrics().height();
    const QRectF below(area.left(), area.bottom() + margin / 2.0, area.width(), line);
    painter.drawText(below, Qt::AlignLeft, curve_.x.low_label);
    painter.drawText(below, Qt::AlignHCenter, curve_.x.title);
    painter.drawText(below, Qt::AlignRight, curve_.x.high_label);

    const QRectF beside(0, area.top() - line / 2.0, area.left() - margin, area.height() + line);
    painter.drawText(beside, Qt::AlignRight | Qt::AlignTop, curve_.y.high_label);
    painter.drawText(beside, Qt::AlignRight | Qt::AlignBottom, curve_.y.low_label);

    painter.save();
    painter.translate(beside.right() - line, area.bottom());
    painter.rotate(-90);
    painter.drawText(QRectF(0, 0, area.height(), line), Qt::AlignCenter, curve_.y.title);
    painter.restore();
}

Custom<CurveView> Curve_plot(QString name, Dynamic<Curve> curve, QColor background) {
    return {std::move(name), [curve](CurveView& view) { view.Show_curve(curve()); },
            [background](CurveView& view) {
                if (!background.isValid())
                    return;
                QPalette palette = view.palette();
                palette.setColor(QPalette::Base, background);
                view.setPalette(palette);
            }};
}

}  // namespace quillon
