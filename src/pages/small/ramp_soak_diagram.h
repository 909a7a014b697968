#pragma once

#include <QLineF>
#include <QWidget>
#include <array>

#include "pages/small/setpoint_rules.h"

namespace quillon {

/// The four segments of a ramp/soak profile, to scale.
class RampSoakDiagram : public QWidget {
public:
    void Show_profile(const RampSoakCorners& corners, const QString& axis_title);

    QSize sizeHint() const override { return {400, 140}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

    /// Where the four segments are drawn, in order.
    std::array<QLineF, 4> Segment_lines() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF Frame() const;
    QRectF Plot_area() const;
    QPointF Position(RampSoakPoint point, const QRectF& area) const;

    RampSoakCorners corners_{};
    QString axis_title_;
};

}  // namespace quillon
