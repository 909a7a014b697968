#include "controller/basic/diagram_view.h"

#include <QPainter>
#include <QPlainTextEdit>

namespace quillon {
namespace {

constexpr int margin = 8;
constexpr double zoom = 1.5;
constexpr int label_pixels = 8;
constexpr int description_pixels = 12;
constexpr QColor ink(4, 0, 0);

QTransform Diagram_to_widget() {
    return QTransform::fromTranslate(margin, margin).scale(zoom, zoom);
}

QFont At_size(QFont font, int pixels) {
    font.setPixelSize(pixels);
    return font;
}

}  // namespace

DiagramView::DiagramView() : description_(new QPlainTextEdit(this)) {
    setFixedSize((BlockDiagram::size * zoom).grownBy({margin, margin, margin, margin}));
    description_->setObjectName("Text1");
    description_->setFont(At_size(font(), description_pixels));
    connect(description_, &QPlainTextEdit::textChanged, this,
            &DiagramView::Hold_description_to_its_length);
}

void DiagramView::Show_diagram(BlockDiagram diagram, const Folders& folders) {
    diagram_ = std::move(diagram);
    for (const auto& [file, place] : diagram_.tiles) {
        if (!pictures_.contains(file))
            pictures_[file] = QImage(folders.Data_file(file));
    }

    if (diagram_.description != description_shown_) {
        description_shown_ = diagram_.description;
        description_->setPlainText(description_shown_);
    }
    description_->setGeometry(Diagram_to_widget().mapRect(diagram_.description_box));
    description_->setVisible(!diagram_.description.isEmpty());
    update();
}

// Whatever was typed or pasted last stands before the cursor: what goes over the length is cut
// from there, as a full line edit turns it down.
void DiagramView::Hold_description_to_its_length() {
    const qsizetype over = description_->toPlainText().size() - description_shown_.size();
    if (over <= 0)
        return;
    QTextCursor cursor = description_->textCursor();
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor,
                        static_cast<int>(over));
    cursor.removeSelectedText();
}

void DiagramView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setTransform(Diagram_to_widget());
    painter.setFont(At_size(font(), label_pixels));
    painter.setPen(QPen(ink, 0));

    for (const BlockDiagram::Line& line : diagram_.lines)
        painter.drawPolyline(line.data(), static_cast<int>(line.size()));

    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const BlockDiagram::Placed& tile : diagram_.tiles)
        Draw_tile(painter, tile);

    // A label hides any line that would strike it through.
    painter.setBackground(Qt::white);
    painter.setBackgroundMode(Qt::OpaqueMode);
    for (const auto& [text, place] : diagram_.labels)
        painter.drawText(QRect(place, QSize()), Qt::TextDontClip, text);
}

void DiagramView::Draw_tile(QPainter& painter, const BlockDiagram::Placed& tile) const {
    constexpr int width = BlockDiagram::tile_width;
    const QImage picture = pictures_.value(tile.text);
    if (picture.isNull()) {
        const QRect cell(tile.place, QSize(width, width));
        painter.fillRect(cell, Qt::lightGray);
        painter.drawText(cell, Qt::AlignCenter | Qt::TextWrapAnywhere, tile.text);
        return;
    }
    // Whatever a picture's resolution, its sides must meet the connectors.
    const QSize size(width, width * picture.height() / picture.width());
    painter.drawImage(QRect(tile.place, size), picture);
}

}  // namespace quillon
