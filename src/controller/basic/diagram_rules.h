#pragma once

#include <QRect>
#include <vector>

#include "store/controller_store.h"

namespace quillon {

/// What is to be drawn for a template, in pixels from the top left.
struct BlockDiagram {
    static constexpr QSize size{641, 377};
    static constexpr int tile_width = 50;

    struct Placed {
        QString text;
        QPoint place;
    };
    using Line = std::vector<QPoint>;

    std::vector<Placed> tiles;  ///< Their texts are the names of picture files.
    std::vector<Placed> labels;
    std::vector<Line> lines;
    QString description;
    QRect description_box;
    /// Some labels are the texts that the Custom Sources page shows for its records.
    bool reads_custom_sources = false;
};

/// Empty for a template that has no diagram.
BlockDiagram Block_diagram_of(const ControllerStore& store);

/// A paragraph in English: the strategy's title, then how it works.
QString Template_description(ControlTemplate chosen);

}  // namespace quillon
