#pragma once

#include <QImage>
#include <QWidget>

#include "controller/basic/diagram_rules.h"
#include "core/files.h"

class QPlainTextEdit;

namespace quillon {

/// Draws a block diagram on white, as its tiles are. A tile whose picture cannot be read shows the
/// name of its file. The user may type over the description, which keeps its length; nothing
/// reads what is typed, and only another description replaces it.
class DiagramView : public QWidget {
public:
    DiagramView();

    void Show_diagram(BlockDiagram diagram, const Folders& folders);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Draw_tile(QPainter& painter, const BlockDiagram::Placed& tile) const;
    void Hold_description_to_its_length();

    BlockDiagram diagram_;
    QString description_shown_;
    QHash<QString, QImage> pictures_;
    QPlainTextEdit* description_;
};

}  // namespace quillon
