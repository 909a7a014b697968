#pragma once

// Where the tiles, labels and lines of each template's block diagram stand, in pixels.

#include <QRect>
#include <variant>
#include <vector>

#include "store/controller_codes.h"

namespace quillon {

/// Two templates share a layout. What is marked `only` belongs to one of them.
struct DiagramLayout {
    struct Tile {
        int cell;
        const char* picture;
        QPoint place;
        ControlTemplate only = ControlTemplate::none;
    };

    struct Label {
        const char* text;
        QPoint place;
        ControlTemplate only = ControlTemplate::none;
    };

    // A connector runs from cell `a` to cell `b`, and is drawn if both have a tile. `p` and `q` are
    // connection points, 1 to 3 from the top; where none is given it is the middle one.

    /// `bend` shifts the middle run.
    struct RightToLeft {
        int a, p, b, q;
        int bend = 0;
    };
    struct LeftToLeft {
        int a, b, p, jog, drop;
    };
    /// From a right side back to a left side that lies further left.
    struct Around {
        int a, b, out, lift;
    };
    struct RightToRight {
        int a, b, p, out, drop;
    };

    ControlTemplate first;
    ControlTemplate second;
    std::vector<Tile> tiles;
    std::vector<Label> labels;
    std::vector<RightToLeft> signal_paths;
    std::vector<std::variant<LeftToLeft, Around, RightToRight>> return_paths;
    std::vector<QPoint> fixed_line;
    QRect description_box;
};

/// Null for a template that has no diagram.
const DiagramLayout* Diagram_layout_of(ControlTemplate chosen);

}  // namespace quillon
