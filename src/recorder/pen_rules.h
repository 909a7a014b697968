#pragma once

#include <QStringList>

#include "store/recorder_store.h"

namespace quillon {

/// A TW420 has a pen and a scale for each channel of its main board.
int Tw420_pen_count(const RecorderStore& store);

/// The pens that a TW420's lists offer: its print head holds three or six.
int Tw420_pens_offered(const RecorderStore& store);

/// "None", "Pen 1" ... for the codes from 0, in English.
QStringList Tw420_pen_texts(const RecorderStore& store);

void Limit_tw420_pen(const RecorderStore& store, EnumParam& pen);
/// Lowers every scale's print pen to the channel count, so that none is saved above it.
void Limit_tw420_scale_pens(RecorderStore& store);

}  // namespace quillon
