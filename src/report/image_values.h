#pragma once

// Reading a parameter's value out of the memory image, and the item numbers in its name that
// say whose decimal places it has.

#include <QString>
#include <optional>

#include "store/configuration.h"

namespace quillon {

/// The `count` bytes from `address`, most significant first. Nothing when they leave the image.
std::optional<qint64> Image_to_integer(const MemoryImage& image, int address, int count,
                                       bool is_signed);

/// The alarm of "paA trip" and the like: A to Z without I and O are 1 to 24; anything else 1.
int Slot_letter_index(const QString& name);

/// The channel of "A1 input type" and the like: A1 to D6 are 1 to 24; another first letter 1.
int Channel_index(const QString& name);

/// The number of "trace 12 function" and the like, one or two digits from the seventh character.
int Designation_number(const QString& name);

}  // namespace quillon
