#pragma once

#include "store/recorder_store.h"

namespace quillon {

/// "Analog Input A1" to "Analog Input D6".
QString Channel_title(int channel);

/// The channel itself if it is fitted, or else the last fitted one before it.
int Nearest_fitted_channel(const RecorderStore& store, const Model& model, int channel);

/// The instrument cannot run with channel A1 switched off.
void Keep_first_channel_on(RecorderStore& store);

bool Channel_is_on(const RecorderStore& store, int channel);

/// Temperature sensors have no range of their own to set.
bool Has_electrical_range(const RecorderStore& store, int channel);

bool Has_lineariser_units(const RecorderStore& store, int channel);

/// Everything but the scale print and the lineariser units.
void Copy_channel(RecorderStore& store, int source, int destination);

}  // namespace quillon
