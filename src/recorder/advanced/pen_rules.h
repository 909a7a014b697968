#pragma once

#include "store/recorder_store.h"

namespace quillon {

/// The last pen that a TW420 offers for printing text: 3 or 6.
int Last_printing_pen(const RecorderStore& store);

/// "None", "Pen 1" ... for the codes from 0, in English.
QStringList Printing_pen_texts(const RecorderStore& store);

/// A TW420 has a pen for each channel of its main board.
void Lower_printing_pen(const RecorderStore& store, EnumParam& pen);

}  // namespace quillon
