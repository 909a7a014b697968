#include "store/controller_places.h"

namespace quillon {
namespace {

constexpr int longest_source_chain = 10;
constexpr int percent_places = 1;
constexpr int time_places = 1;
constexpr int most_places = 3;

template <typename Code>
int Distance(Code from, Code to) {
    return static_cast<int>(to) - static_cast<int>(from);
}

/// The record that names the signal whose units `source` shares, if there is one.
const EnumParam* Upstream_of(const ControllerStore& store, AnalogSource source) {
    using enum AnalogSource;
    switch (source) {
        case process_variable_1:
        case master_process_variable:
        case control_setpoint:
        case local_setpoint_1:
        case local_setpoint_2:
        case local_setpoint_3:
        case local_setpoint_4:
        case remote_setpoint:
        case master_deviation:
            return &store.process_variable_source[1];
        case process_variable_2:
        case slave_process_variable:
        case slave_setpoint:
        case slave_deviation:
            return &store.process_variable_source[2];
        case valve_position:
            return &store.position_feedback_source;
        case lineariser_1:
            return &store.lineariser[1].source;
        case lineariser_2:
            return &store.lineariser[2].source;
        case ratio_bias_block_1:
        case bias_1:
            return &store.ratio_bias_block_source[1];
        case ratio_bias_block_2:
        case bias_2:
            return &store.ratio_bias_block_source[2];
        case feedforward_block:
            return &store.feed_forward_input_source;
        case cascade_setpoint:
            return &store.cascade_setpoint_source;
        default:
            return nullptr;
    }
}

int Own_places(const ControllerStore& store, AnalogSource source) {
    using enum AnalogSource;
    if (source >= input_1 && source <= input_3)
        return store.input[1 + Distance(input_1, source)].engineering_dp.value;
    if (source >= maths_block_1 && source <= maths_block_4)
        return store.maths_block[1 + Distance(maths_block_1, source)].engineering_dp.value;
    const bool is_percentage = source == control_output_1 || source == control_output_2 ||
                               source == master_pid || source == slave_pid;
    return is_percentage ? percent_places : 0;
}

int Places_of(const ControllerStore& store, AnalogSource source) {
    for (int examined = 0; examined < longest_source_chain; ++examined) {
        const EnumParam* upstream = Upstream_of(store, source);
        if (!upstream)
            return Own_places(store, source);
        source = upstream->As<AnalogSource>();
    }
    return 0;
}

}  // namespace

int Follow_source_decimal_places(const ControllerStore& store, const EnumParam& source) {
    return Places_of(store, source.As<AnalogSource>());
}

int Alarm_type_decimal_places(const ControllerStore& store, const EnumParam& type) {
    using enum ControllerAlarmType;
    const auto code = type.As<ControllerAlarmType>();
    if (code >= high_process && code <= low_deviation)
        return Places_of(store, AnalogSource::process_variable_1);
    if (code >= high_input_1 && code <= low_input_3)
        return store.input[1 + Distance(high_input_1, code) / 2].engineering_dp.value;
    if (code >= high_maths_block_1 && code <= low_maths_block_4)
        return store.maths_block[1 + Distance(high_maths_block_1, code) / 2].engineering_dp.value;
    return type.Is(high_output, low_output) ? percent_places : 0;
}

SegmentKind Segment_kind(const ControllerStore& store, int segment) {
    const ControllerStore::Profile& profile = store.profile;
    const NumParam& start =
        segment == 1 ? profile.segment_1_start_value : profile.segment[segment - 1].end_value;
    if (profile.segment[segment].end_value.value == start.value)
        return SegmentKind::soak_time;
    return profile.ramp_type.Is(RampType::time) ? SegmentKind::ramp_time : SegmentKind::ramp_rate;
}

int Segment_decimal_places(const ControllerStore& store, int segment) {
    if (Segment_kind(store, segment) != SegmentKind::ramp_rate)
        return time_places;
    const int places = Follow_source_decimal_places(store, store.process_variable_source[1]);
    if (store.profile.time_units.Is(ProfileTimeUnits::hours))
        return places;
    return std::min(places + 1, most_places);
}

QString Segment_report_label(const ControllerStore& store, const QString& row_name) {
    const int segment = row_name.section(' ', 1, 1).toInt();
    const SegmentKind kind = Segment_kind(store, segment);
    const char* meaning = kind == SegmentKind::soak_time   ? "soak time"
                          : kind == SegmentKind::ramp_time ? "ramp time"
                                                           : "ramp rate";
    // Translation tables know the later segments by a label with two blanks.
    return QString(segment == 1 ? "Segment %1 %2" : "Segment  %1 %2").arg(segment).arg(meaning);
}

}  // namespace quillon
