#pragma once

#include <QColor>
#include <QWidget>

#include "core/params.h"
#include "core/ui/layout.h"

namespace quillon {

/// A line through breakpoints, in raw values. It ends where x first turns back.
struct Curve {
    struct Axis {
        Limits range;  ///< May be reversed, or empty.
        QString low_label;
        QString high_label;
        QString title;
        /// The span that the axis stands for while its range is empty.
        int span_when_empty = 1000;
    };

    Axis x;
    Axis y;
    QList<QPoint> points;
    /// Of each segment in turn. The last colour serves for all that follow.
    QList<QColor> colours{QColor(0, 0, 128)};
};

class CurveView : public QWidget {
public:
    CurveView();

    void Show_curve(Curve curve);

    const Curve& curve() const { return curve_; }
    /// The points that are joined up.
    const QList<QPoint>& points() const { return curve_.points; }

    QSize sizeHint() const override { return {300, 180}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF Plot_area() const;
    void Draw_axes(QPainter& painter, const QRectF& area) const;

    Curve curve_;
};

/// Where a raw value lies along an axis: 0 at its low end, 1 at its high end.
double Fraction_along(const Curve::Axis& axis, int value);

/// On the palette's base unless given a `background`.
/// The light grey that the instruments' graphs stand on.
inline const QColor graph_grey(192, 192, 192);

Custom<CurveView> Curve_plot(QString name, Dynamic<Curve> curve, QColor background = {});

}  // namespace quillon
