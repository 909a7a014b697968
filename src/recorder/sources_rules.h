#pragma once

// What the fitted hardware lets a recorder's selectors offer: option codes, in the order shown.
// The lists are derived at each call, so they cannot fall behind the stored hardware.

#include <vector>

#include "store/recorder_store.h"

namespace quillon {

using SourceMap = std::vector<int>;

/// No source, the fitted channels and the maths blocks.
SourceMap Analog_source_map(const RecorderStore& store, const Model& model);

/// The same without "no source".
SourceMap Analog_source_map_shifted(const RecorderStore& store, const Model& model);

/// What an analog output can retransmit. On a TW630 that is channels only.
SourceMap Analog_output_source_map(const RecorderStore& store, const Model& model);

/// The operands of a maths block. A TW630's end with its sixteen constants.
SourceMap Maths_source_map(const RecorderStore& store, const Model& model);

SourceMap Input_type_map(const RecorderStore& store, const Model& model);

SourceMap Digital_source_map(const RecorderStore& store, const Model& model);

/// The digital sources, to which a TW420's relays add the totalisers' count pulses.
SourceMap Module_output_source_map(const RecorderStore& store, const Model& model);

}  // namespace quillon
