#pragma once

// A controller's values are raw integers. Where their point lies depends on other records.

#include "store/controller_store.h"

namespace quillon {

/// The decimal places of the signal that `source` selects. A loop of sources has none.
int Follow_source_decimal_places(const ControllerStore& store, const EnumParam& source);

/// The decimal places of the trip and hysteresis of an alarm of this type.
int Alarm_type_decimal_places(const ControllerStore& store, const EnumParam& type);

/// What a segment's `time_or_rate` holds. A segment that ends at its start level is a soak.
enum class SegmentKind { soak_time, ramp_time, ramp_rate };

SegmentKind Segment_kind(const ControllerStore& store, int segment);

/// The decimal places of a segment's `time_or_rate`.
int Segment_decimal_places(const ControllerStore& store, int segment);

/// The English caption of the row "segment <n> ramp rate soak time".
QString Segment_report_label(const ControllerStore& store, const QString& row_name);

}  // namespace quillon
