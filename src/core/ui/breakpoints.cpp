#include "core/ui/breakpoints.h"

#include "core/ui/entries.h"

namespace quillon {
namespace {

Number Box(const BreakpointColumn& column, const Dynamic<int>& first, int row) {
    const auto record = [records = column.records, first, row]() -> NumParam& {
        const int index = first() + row - 1;
        if (index < 0 || index >= std::ssize(records))
            Throw_out_of_range();
        return records[index];
    };
    const auto number = [first, row] { return first() + row; };
    Caption label = column.numbered_label.isEmpty()
                        ? Caption([label = column.label, number] { return label(number()); })
                        : Translated_then(column.numbered_label,
                                          [number] { return QString::number(number()); });
    return Number(column.box_name(row), record)
        .Label(std::move(label))
        .Places(column.places)
        .Unit(column.unit);
}

}  // namespace

Table Breakpoint_table(const BreakpointColumn& x, const BreakpointColumn& y, Dynamic<int> first,
                       int rows) {
    return Table{For_each(0, rows - 1, [&](int row) {
        return Row{Box(x, first, row), Box(y, first, row)};
    })};
}

QList<QPoint> Breakpoint_points(std::span<const NumParam> x, std::span<const NumParam> y) {
    QList<QPoint> points;
    for (std::size_t index = 0; index < std::min(x.size(), y.size()); ++index)
        points << QPoint(x[index].value, y[index].value);
    return points;
}

}  // namespace quillon
