#pragma once

// What drives a controller's relays and its two analog or digital outputs.

#include <vector>

#include "store/controller_store.h"

namespace quillon {

/// The analog sources that an output can retransmit, as offsets from the list's low limit.
std::vector<int> Analog_output_source_map();

bool Relays_3_and_4_fitted(const ControllerStore& store);

/// The Q730 and Q740 cannot make output 2 digital, whatever its type record holds.
bool Output_is_digital(const ControllerStore& store, const Model& model, int output);

/// Output 2 needs a board with analog outputs.
bool Output_fitted(const ControllerStore& store, int output);

/// The record that chooses what the output sends: its digital or its analog source.
EnumParam& Output_source(ControllerStore& store, const Model& model, int output);
/// Every option of a digital source, or the analog sources that an output can send; nothing for
/// an output that is not fitted.
std::vector<int> Output_source_offsets(const ControllerStore& store, const Model& model,
                                       int output);
/// Every polarity of a digital output, or nothing for an output that is not fitted.
std::vector<int> Output_polarity_offsets(const ControllerStore& store, int output);

/// A relay that a control output drives takes its polarity from the control action.
bool Relay_polarity_applies(const ControllerStore& store, int relay);

/// A control output's percentage needs no engineering range.
bool Output_range_applies(const ControllerStore& store, int output);

// The control output type may fix what relay 1 and output 1 carry.
bool Relay_1_held(const ControllerStore& store);
bool Output_1_held(const ControllerStore& store);
void Hold_control_outputs(ControllerStore& store);

}  // namespace quillon
