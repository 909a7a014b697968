#include "app/model_button.h"

#include <QKeyEvent>
#include <QPainter>
#include <cmath>

namespace quillon {
namespace {

using enum ModelIndex;

constexpr int picture_height = 104;
constexpr int padding = 8;

constexpr QColor case_colour(0x2f, 0x3a, 0x48);
constexpr QColor glass(0x11, 0x16, 0x1c);
constexpr QColor key_colour(0x8b, 0x99, 0xab);
constexpr QColor paper(0xfb, 0xf8, 0xee);
constexpr QColor red_digits(0xff, 0x6b, 0x57);
constexpr QColor green_digits(0x6f, 0xe0, 0x9a);
constexpr QColor pens[] = {{0xd3, 0x3b, 0x2f},
                           {0x1f, 0x6f, 0xc4},
                           {0x2a, 0x9d, 0x55},
                           {0x9b, 0x4d, 0xc0},
                           {0xd9, 0x8a, 0x1c}};

/// The front of an instrument, from the top: displays, then a chart or a bar graph, then keys.
struct Front {
    QSizeF size;
    int displays;
    int keys;
    int pens = 0;
    bool bar_graph = false;
};

Front Front_of(const Model& model) {
    switch (model.model_index) {
        case q420:
            return {{62, 62}, 2, 3};
        case q630:
            return {{76, 76}, 2, 4};
        case q860:
            return {{54, 98}, 3, 3, 0, true};
        case q730:
            return {{88, 88}, 2, 5, 0, true};
        case q740:
            return {{98, 98}, 3, 5, 0, true};
        case q470:
        case y470:
            return {{96, 48}, 1, 3};
        case q480:
            return {{120, 60}, 1, 5};
        case y480:
            return {{120, 60}, 1, 5, 0, true};
        case to420:
            return {{84, 84}, 1, 4, 2};
        case tw420:
            return {{92, 92}, 1, 5, model.recorder_variant == RecorderVariant::a ? 4 : 3};
        case bx630:
            return {{116, 100}, 1, 6, 4};
        case bz630:
            return {{136, 100}, 1, 7, 5};
    }
    return {};
}

void Fill(QPainter& painter, const QRectF& area, QColor colour, double radius = 1.5) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(area, radius, radius);
}

void Draw_displays(QPainter& painter, const QRectF& area, int displays) {
    static constexpr const char* readings[] = {"420.5", "420.0", "63.2"};
    Fill(painter, area, glass);

    const double line = area.height() / displays;
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(static_cast<int>(std::min(line * 0.8, area.width() / 3.8)));
    painter.setFont(font);
    for (int display = 0; display < displays; ++display) {
        painter.setPen(display == 0 ? red_digits : green_digits);
        painter.drawText(QRectF(area.left(), area.top() + display * line, area.width() - 3, line),
                         Qt::AlignRight | Qt::AlignVCenter, readings[display]);
    }
}

void Draw_chart(QPainter& painter, const QRectF& area, int pen_count) {
    Fill(painter, area, paper);
    painter.setPen(QPen(paper.darker(115), 0.7));
    for (double x = area.left() + 8; x < area.right(); x += 8)
        painter.drawLine(QLineF(x, area.top(), x, area.bottom()));

    const double lane = area.width() / (pen_count + 1);
    for (int pen = 0; pen < pen_count; ++pen) {
        QPolygonF trace;
        for (double y = 1; y < area.height(); y += 1) {
            const double swing = std::sin(y / (5 + pen) + 2 * pen) + std::sin(y / 2.3 + pen) / 4;
            trace << area.topLeft() + QPointF(lane * (pen + 1 + 0.3 * swing), y);
        }
        painter.setPen(QPen(pens[pen], 1.2));
        painter.drawPolyline(trace);
    }
}

void Draw_cells(QPainter& painter, const QRectF& area, int count, int lit, QColor on, QColor off) {
    const double gap = area.height() / 3;
    const double width = (area.width() + gap) / count;
    for (int cell = 0; cell < count; ++cell) {
        Fill(painter, {area.left() + cell * width, area.top(), width - gap, area.height()},
             cell < lit ? on : off);
    }
}

void Draw_instrument(QPainter& painter, QPointF centre, const Front& front) {
    QRectF area({}, front.size);
    area.moveCenter(centre);
    Fill(painter, area.translated(0, 2), QColor(0, 0, 0, 45), 6);
    Fill(painter, area, case_colour, 5);
    area.adjust(6, 6, -6, -6);

    const auto take_from_bottom = [&area](double height) {
        const QRectF strip(area.left(), area.bottom() - height, area.width(), height);
        area.setBottom(strip.top() - 4);
        return strip;
    };
    Draw_cells(painter, take_from_bottom(8), front.keys, 0, key_colour, key_colour);
    if (front.bar_graph)
        Draw_cells(painter, take_from_bottom(5), 12, 8, green_digits, glass);
    if (front.pens > 0)
        Draw_chart(painter, take_from_bottom(area.height() - 18), front.pens);
    Draw_displays(painter, area, front.displays);
}

}  // namespace

ModelButton::ModelButton(const Model& model, Translator& translator)
    : model_(model), kind_(translator.Translate_text(model.kind)) {
    setObjectName(model.designation);
    setText(model.designation);
    setAccessibleDescription(kind_);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

QSize ModelButton::sizeHint() const {
    return {std::max(176, fontMetrics().horizontalAdvance(kind_) + 2 * padding),
            picture_height + 2 * fontMetrics().height() + 3 * padding};
}

void ModelButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const bool marked = hasFocus() || underMouse();
    painter.setPen(marked ? QPen(palette().highlight(), 2) : QPen(palette().mid(), 1));
    painter.setBrush(isDown() ? palette().alternateBase() : palette().base());
    painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 6, 6);

    painter.setOpacity(isEnabled() ? 1 : 0.35);
    painter.save();
    Draw_instrument(painter, {width() / 2.0, padding + picture_height / 2.0}, Front_of(model_));
    painter.restore();

    const QString others =
        *model_.other_designations ? QString("  ") + model_.other_designations : "";
    QFont bold = font();
    bold.setBold(true);
    const int name_width = QFontMetrics(bold).horizontalAdvance(text());
    const int left = (width() - name_width - fontMetrics().horizontalAdvance(others)) / 2;
    const int top = picture_height + 2 * padding - 2;
    const int line = fontMetrics().height();

    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(left + name_width, top + fontMetrics().ascent(), others);
    painter.setFont(bold);
    painter.drawText(left, top + fontMetrics().ascent(), text());
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(QRect(0, top + line, width(), line), Qt::AlignCenter, kind_);
}

void ModelButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return click();
    QAbstractButton::keyPressEvent(event);
}

}  // namespace quillon
