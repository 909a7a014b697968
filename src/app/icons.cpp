#include "app/icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

namespace quillon {
namespace {

// Icons are line drawings on a square of this many units.
constexpr double grid = 24;
constexpr QColor ink(0x2f, 0x3e, 0x52);
constexpr QColor accent(0x1f, 0x6f, 0xc4);

void Line(QPainter& painter, const QPolygonF& points, QColor colour = ink) {
    painter.save();
    painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(points);
    painter.restore();
}

void Sheet(QPainter& painter) {
    painter.drawPolygon(QPolygonF{{5, 3}, {14, 3}, {19, 8}, {19, 21}, {5, 21}});
    Line(painter, {{14, 3}, {14, 8}, {19, 8}});
}

void Instrument(QPainter& painter) {
    painter.drawRoundedRect(QRectF(3, 14, 18, 7), 1.5, 1.5);
    Line(painter, {{6.5, 17.5}, {12, 17.5}});
}

void Draw(QPainter& painter, Icon icon) {
    painter.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    switch (icon) {
        case Icon::program:
            painter.setBrush(ink);
            painter.drawRoundedRect(QRectF(2, 2, 20, 20), 3.5, 3.5);
            Line(painter, {{5, 17}, {8, 17}, {12, 7}, {15, 11}, {19, 10}},
                 QColor(0x6f, 0xe0, 0x9a));
            break;
        case Icon::new_file:
            Sheet(painter);
            Line(painter, {{9, 14.5}, {15, 14.5}}, accent);
            Line(painter, {{12, 11.5}, {12, 17.5}}, accent);
            break;
        case Icon::open:
            painter.drawPolygon(QPolygonF{{3, 19}, {3, 5}, {9, 5}, {11, 7.5}, {19, 7.5}, {19, 19}});
            painter.setBrush(accent.lighter(215));
            painter.drawPolygon(QPolygonF{{3, 19}, {6.5, 11}, {22, 11}, {19, 19}});
            break;
        case Icon::save:
            painter.drawPolygon(QPolygonF{{4, 4}, {17, 4}, {20, 7}, {20, 20}, {4, 20}});
            Line(painter, {{8, 4}, {8, 9}, {15, 9}, {15, 4}});
            painter.setBrush(accent.lighter(215));
            painter.drawRect(QRectF(7.5, 13, 9, 7));
            break;
        case Icon::upload:
            Instrument(painter);
            Line(painter, {{12, 11}, {12, 3}}, accent);
            Line(painter, {{8.5, 6.5}, {12, 3}, {15.5, 6.5}}, accent);
            break;
        case Icon::download:
            Instrument(painter);
            Line(painter, {{12, 3}, {12, 11}}, accent);
            Line(painter, {{8.5, 7.5}, {12, 11}, {15.5, 7.5}}, accent);
            break;
        case Icon::memory_card:
            painter.drawPolygon(QPolygonF{{9, 3}, {19, 3}, {19, 21}, {5, 21}, {5, 7}});
            for (const double x : {10.0, 13.0, 16.0})
                Line(painter, {{x, 6.5}, {x, 10}}, accent);
            break;
        case Icon::print:
            painter.drawRect(QRectF(7, 3, 10, 6));
            painter.drawRoundedRect(QRectF(3, 9, 18, 8), 1.5, 1.5);
            painter.drawRect(QRectF(7, 14, 10, 7));
            Line(painter, {{10, 17.5}, {14, 17.5}}, accent);
            break;
        case Icon::document:
            Sheet(painter);
            for (const double y : {11.0, 14.0, 17.0})
                Line(painter, {{8, y}, {16, y}}, accent);
            break;
        case Icon::preview:
            Sheet(painter);
            painter.setPen(QPen(accent, 1.6));
            painter.drawEllipse(QPointF(11.3, 13.8), 3, 3);
            Line(painter, {{13.6, 16.1}, {16, 18.5}}, accent);
            break;
        case Icon::contents:
            for (const double y : {6.0, 12.0, 18.0}) {
                Line(painter, {{3.5, y}, {5.2, y + 1.7}, {8, y - 1.7}}, accent);
                Line(painter, {{11.5, y}, {20.5, y}});
            }
            break;
        case Icon::help: {
            painter.drawEllipse(QPointF(12, 12), 9, 9);
            QPainterPath hook({9.2, 9.6});
            hook.cubicTo(9.2, 6.2, 14.8, 6.2, 14.8, 9.6);
            hook.cubicTo(14.8, 11.8, 12, 11.5, 12, 13.8);
            painter.strokePath(hook, QPen(accent, 1.6, Qt::SolidLine, Qt::RoundCap));
            Line(painter, {{12, 16.7}, {12, 16.9}}, accent);
            break;
        }
    }
}

class DrawnIcon : public QIconEngine {
public:
    explicit DrawnIcon(Icon icon) : icon_(icon) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setOpacity(mode == QIcon::Disabled ? 0.35 : 1);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / grid, rect.height() / grid);
        Draw(*painter, icon_);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // A window asks for its icon at four sizes as it is made, and then again.
        const Drawing wanted{size, mode, state};
        for (const auto& [drawing, pixmap] : drawn_) {
            if (drawing == wanted)
                return pixmap;
        }
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        painter.end();
        drawn_.append({wanted, pixmap});
        return pixmap;
    }

    QIconEngine* clone() const override { return new DrawnIcon(icon_); }

private:
    struct Drawing {
        QSize size;
        QIcon::Mode mode;
        QIcon::State state;
        bool operator==(const Drawing&) const = default;
    };

    Icon icon_;
    QList<std::pair<Drawing, QPixmap>> drawn_;
};

}  // namespace

QIcon Make_icon(Icon icon) {
    return QIcon(new DrawnIcon(icon));
}

}  // namespace quillon
