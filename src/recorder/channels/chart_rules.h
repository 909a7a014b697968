#pragma once

#include "store/recorder_store.h"

namespace quillon {

/// Only a TW420 takes fanfold paper, which is short and cannot be wound back.
bool Uses_fanfold(const RecorderStore& store, const Model& model);
void Put_tw630_on_roll(RecorderStore& store, const Model& model);

/// Holds the length to the longest fanfold chart.
void Limit_chart_length(RecorderStore& store, const Model& model);
/// After a change of type, a length that no longer fits becomes that of the usual fanfold chart.
void Fit_length_to_chart_type(RecorderStore& store, const Model& model);

/// The first six traces of a BZ630 lack the last of the colour options.
std::vector<int> Trace_color_map(int trace);

/// The highest margin that lies on a chart of the chosen divisions.
int Last_margin(const RecorderStore& store);
/// Moves a right margin that is not right of the left one, as far as the chart allows.
void Keep_margins_in_order(RecorderStore& store, int zone);

}  // namespace quillon
