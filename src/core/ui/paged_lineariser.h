#pragma once

#include <span>

#include <QColor>

#include "core/params.h"
#include "core/ui/layout.h"

namespace quillon {

/// Where a lineariser's plot stands, above the frame of its breakpoints.
enum class PlotFrame {
    none,  ///< On the page itself.
    own,   ///< In a frame of its own, without a title.
};

/// A custom lineariser whose breakpoints are percentages with one decimal place.
struct PagedLineariser {
    struct Column {
        std::span<NumParam> records;  ///< Of the breakpoints 1, 2 ...
        QString label;                ///< "%1" stands for the breakpoint's number.
        int first_box;                ///< 11 names the top box "Text11".
        int box_step = 1;
        /// The label is translated without its number, which then follows it.
        bool number_after_translation = false;
    };

    Caption title;
    QString plot_name;
    QColor plot_background = {};  ///< The palette's base when not given.
    PlotFrame plot_frame = PlotFrame::none;
    Elements leading_rows = {};  ///< Above the list that chooses the breakpoints.
    QString selector_name;
    Caption selector_label;
    Column x;
    Column y;
    /// After nine segments the curve goes through its colours again, rather than keep the last.
    bool repeats_colours = false;
    Elements trailing_rows = {};  ///< At the foot of the frame, such as its OK.
};

/// The plot of the whole curve, above the frame of the boxes of five breakpoints at a time.
Rows Lineariser_editor(const PagedLineariser& lineariser);

}  // namespace quillon
