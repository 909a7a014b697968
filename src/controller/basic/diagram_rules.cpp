#include "controller/basic/diagram_rules.h"

#include <cmath>

#include "controller/basic/diagram_layout_rules.h"

namespace quillon {
namespace {

using Line = BlockDiagram::Line;
using Layout = DiagramLayout;

constexpr int middle_point = 2;
constexpr int detour = 5;

QPoint Left_side(QPoint tile, int point) {
    return tile + QPoint(0, 10 * point + 5);
}

QPoint Right_side(QPoint tile, int point) {
    return Left_side(tile, point) + QPoint(BlockDiagram::tile_width, 0);
}

/// Halves go to the even pixel.
int Halfway(int from, int to, int bend) {
    return static_cast<int>(std::lrint((from + to) / 2.0 + bend));
}

/// Leaves `from` sideways to `x_out`, crosses at height `y`, and comes in to `to` from `x_in`.
Line Loop(QPoint from, int x_out, int y, int x_in, QPoint to) {
    return {from, {x_out, from.y()}, {x_out, y}, {x_in, y}, {x_in, to.y()}, to};
}

Line Route(const Layout::RightToLeft& path, QPoint a, QPoint b) {
    const QPoint from = Right_side(a, path.p);
    const QPoint to = Left_side(b, path.q);
    if (to.x() < from.x()) {
        const int y = Halfway(from.y(), to.y(), path.bend);
        return Loop(from, from.x() + detour, y, to.x() - detour, to);
    }
    const int x = Halfway(from.x(), to.x(), path.bend);
    return {from, {x, from.y()}, {x, to.y()}, to};
}

Line Route(const Layout::LeftToLeft& path, QPoint a, QPoint b) {
    const QPoint from = Left_side(a, path.p);
    const QPoint to = Left_side(b, path.p);
    return Loop(from, from.x() - path.jog, to.y() + path.drop, to.x() - path.jog, to);
}

Line Route(const Layout::Around& path, QPoint a, QPoint b) {
    const QPoint from = Right_side(a, middle_point);
    const QPoint to = Left_side(b, middle_point);
    return Loop(from, from.x() + path.out, to.y() - path.lift, to.x() - path.out, to);
}

Line Route(const Layout::RightToRight& path, QPoint a, QPoint b) {
    const QPoint from = Right_side(a, middle_point);
    const QPoint to = Right_side(b, path.p);
    return Loop(from, from.x() + path.out, to.y() + path.drop, to.x(), to);
}

/// A single loop names its process variable's source, and any block that is not its own PID but
/// drives its output.
void Add_custom_sources(BlockDiagram& diagram, const ControllerStore& store) {
    diagram.reads_custom_sources = true;
    diagram.labels.push_back({store.process_variable_source[1].Shown_text(), {5, 340}});

    const EnumParam& output_source = store.control_output_source[1];
    if (!output_source.Is(AnalogSource::none, AnalogSource::master_pid)) {
        diagram.tiles.push_back({"blanksq.bmp", {355, 200}});
        diagram.labels.push_back({output_source.Shown_text(), {355, 260}});
    }
}

}  // namespace

BlockDiagram Block_diagram_of(const ControllerStore& store) {
    const auto chosen = store.template_application.As<ControlTemplate>();
    const Layout* layout = Diagram_layout_of(chosen);
    if (!layout)
        return {};

    BlockDiagram diagram;
    const auto belongs = [chosen](const auto& item) {
        return item.only == ControlTemplate::none || item.only == chosen;
    };
    QMap<int, QPoint> cells;
    for (const Layout::Tile& tile : layout->tiles) {
        if (belongs(tile)) {
            cells[tile.cell] = tile.place;
            diagram.tiles.push_back({tile.picture + QString(".bmp"), tile.place});
        }
    }
    for (const Layout::Label& label : layout->labels) {
        if (belongs(label))
            diagram.labels.push_back({label.text, label.place});
    }

    const auto connect = [&](const auto& path) {
        if (cells.contains(path.a) && cells.contains(path.b))
            diagram.lines.push_back(Route(path, cells[path.a], cells[path.b]));
    };
    std::ranges::for_each(layout->signal_paths, connect);
    for (const auto& path : layout->return_paths)
        std::visit(connect, path);
    if (!layout->fixed_line.empty())
        diagram.lines.push_back(layout->fixed_line);

    if (layout->first == ControlTemplate::single_loop)
        Add_custom_sources(diagram, store);
    diagram.description = Template_description(chosen);
    diagram.description_box = layout->description_box;
    return diagram;
}

}  // namespace quillon
