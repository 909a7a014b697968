#include "pages/small/ramp_soak_diagram.h"

#include <QPainter>

namespace quillon {
namespace {

constexpr double margin = 12;
constexpr QColor segment_colours[] = {{0, 90, 200}, {215, 160, 0}, {0, 150, 60}, {205, 40, 40}};

}  // namespace

void RampSoakDiagram::Show_profile(const RampSoakCorners& corners, const QString& axis_title) {
    corners_ = corners;
    axis_title_ = axis_title;
    update();
}

// The value axis always takes in 0.
QPointF RampSoakDiagram::Position(RampSoakPoint point, const QRectF& area) const {
    const auto [lowest, highest] = std::ranges::minmax(corners_, {}, &RampSoakPoint::value);
    const double bottom = std::min(0, lowest.value);
    const double span = std::max(0, highest.value) - bottom;
    const double duration = corners_.back().time;
    return {area.left() + (duration > 0 ? area.width() * point.time / duration : 0),
            area.bottom() - (span > 0 ? area.height() * (point.value - bottom) / span : 0)};
}

QRectF RampSoakDiagram::Frame() const {
    return QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
}

QRectF RampSoakDiagram::Plot_area() const {
    return Frame().adjusted(fontMetrics().horizontalAdvance(axis_title_) + 2 * margin, margin,
                            -margin, -fontMetrics().height() - margin);
}

std::array<QLineF, 4> RampSoakDiagram::Segment_lines() const {
    const QRectF area = Plot_area();
    std::array<QLineF, 4> lines;
    for (std::size_t segment = 0; segment < lines.size(); ++segment)
        lines[segment] = {Position(corners_[segment], area), Position(corners_[segment + 1], area)};
    return lines;
}

void RampSoakDiagram::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(palette().base());
    painter.drawRoundedRect(Frame(), 2, 2);

    const int line = fontMetrics().height();
    const QRectF area = Plot_area();
    const auto below = [&](double middle, const QString& text) {
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QRectF(middle, area.bottom() + margin / 2, 0, line),
                         Qt::AlignCenter | Qt::TextDontClip, text);
    };
    below(area.left() / 2, axis_title_);
    painter.drawLine(area.bottomLeft(), area.topLeft());
    painter.drawLine(area.bottomLeft(), area.bottomRight());

    const std::array<QLineF, 4> stretches = Segment_lines();
    for (std::size_t segment = 0; segment < stretches.size(); ++segment) {
        const QLineF& stretch = stretches[segment];
        painter.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DotLine));
        painter.drawLine(stretch.p2(), QPointF(stretch.x2(), area.bottom()));
        painter.setPen(QPen(segment_colours[segment], 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(stretch);
        below(stretch.center().x(), QString::number(segment + 1));
    }
}

}  // namespace quillon
