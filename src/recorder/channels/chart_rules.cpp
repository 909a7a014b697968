#include "recorder/channels/chart_rules.h"

#include <numeric>

#include "store/recorder_codes.h"

namespace quillon {
namespace {

constexpr int longest_fanfold = 15;
constexpr int usual_fanfold = 12;

constexpr int trace_colours = 8;
constexpr int traces_without_last_colour = 6;

/// By the code of the chart divisions. Any finer chart has every margin.
constexpr int last_margins[] = {8, 10, 12, 14};

bool Chart_is_too_long(const RecorderStore& store, const Model& model) {
    return Uses_fanfold(store, model) && store.chart_length.value > longest_fanfold;
}

}  // namespace

bool Uses_fanfold(const RecorderStore& store, const Model& model) {
    return model.Is(ModelIndex::tw420) && store.chart_type.Is(ChartType::fanfold);
}

void Put_tw630_on_roll(RecorderStore& store, const Model& model) {
    if (!model.Is(ModelIndex::tw420))
        store.chart_type.Set(ChartType::roll);
}

void Limit_chart_length(RecorderStore& store, const Model& model) {
    if (Chart_is_too_long(store, model))
        store.chart_length.value = longest_fanfold;
}

void Fit_length_to_chart_type(RecorderStore& store, const Model& model) {
    if (Chart_is_too_long(store, model))
        store.chart_length.value = usual_fanfold;
}

std::vector<int> Trace_color_map(int trace) {
    std::vector<int> map(trace <= traces_without_last_colour ? trace_colours - 1 : trace_colours);
    std::iota(map.begin(), map.end(), 0);
    return map;
}

int Last_margin(const RecorderStore& store) {
    const Limits margins = store.zone_left_margin[1].limits();
    const int divisions = store.chart_divisions.value;
    if (divisions < 0 || divisions >= std::ssize(last_margins))
        return margins.high;
    return margins.Limit(margins.low + last_margins[divisions]);
}

void Keep_margins_in_order(RecorderStore& store, int zone) {
    const int last = Last_margin(store);
    const int left = store.zone_left_margin[zone].value;
    int& right = store.zone_right_margin[zone].value;
    // A margin left over from a finer chart shows no selection, and moves nothing.
    if (left <= last && right <= left)
        right = std::min(left + 1, last);
}

}  // namespace quillon
