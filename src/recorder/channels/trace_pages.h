#pragma once

#include "core/ui/kit.h"
#include "store/recorder_codes.h"

namespace quillon {

/// What the two pages that set up traces have in common: a trace's function, sources and zone.
class TracePage : public Page {
protected:
    TracePage(Workspace& workspace, const QString& name, Caption title);

    Condition Function_is(TraceFunction function) const;

    /// `after_choice`, if any, follows the choice of a trace and of its function.
    Group Selector_frame(Caption label, Dynamic<Choices> traces, const Action& after_choice = {});
    /// Holds the sources that the function calls for, and takes more fields below them.
    Group Function_frame();
    Number Zone_box();

    Workspace& workspace_;
    RecorderStore& store_;
    int current_pen_ = 1;
};

/// The BZ630's 24 traces, with their ranges, colours and zones.
class ChartRecordPage : public TracePage {
public:
    explicit ChartRecordPage(Workspace& workspace);

private:
    Rows Trend_fields();
    Group Colours_frame();
    Group Zone_frame();

    /// Whether the margin lists were last built after a refresh, as an activation and the zone
    /// box build them, rather than before one, as a move of the zone bar does. Each build labels
    /// them with their records' names ("zone 3 left margin"), each refresh with its own words.
    bool margins_built_last_ = false;
};

/// The TW420A's pens.
class PenFunctionPage : public TracePage {
public:
    explicit PenFunctionPage(Workspace& workspace);
};

}  // namespace quillon
