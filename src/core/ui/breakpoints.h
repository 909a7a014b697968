#pragma once

#include <QList>
#include <QPoint>
#include <span>

#include "core/params.h"
#include "core/ui/layout.h"

namespace quillon {

/// The X or the Y values of a custom lineariser, and how they are shown.
struct BreakpointColumn {
    std::span<NumParam> records;  ///< Of the breakpoints 1, 2 ...
    Dynamic<int> places;
    std::function<QString(int breakpoint)> label;
    /// In place of `label`: this text, translated, then the breakpoint's number.
    QString numbered_label = {};
    /// Rows count from 0.
    std::function<QString(int row)> box_name;
    Caption unit = "";
};

/// The boxes of `rows` breakpoints. A page that shows a few at a time gives a moving `first`.
Table Breakpoint_table(const BreakpointColumn& x, const BreakpointColumn& y, Dynamic<int> first,
                       int rows);

/// The points for a Curve.
QList<QPoint> Breakpoint_points(std::span<const NumParam> x, std::span<const NumParam> y);

}  // namespace quillon
