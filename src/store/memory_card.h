#pragma once

// A memory-card file (".cfg") is the raw memory image: one byte for each address from 0 to the
// model's `image_bound`, without header, title or comments.
//
//   BZ630    7,562 bytes
//   TW420A   3,021 bytes, then their sum modulo 65,536, most significant byte first

#include "store/configuration.h"

namespace quillon {

inline constexpr auto memory_card_extension = "cfg";

bool Takes_memory_card(const Model& model);

/// A file that is missing, or has the wrong length or sum, throws an Error that names it.
MemoryImage Read_memory_card(const Model& model, const QString& path);

/// Replaces the file atomically.
void Write_memory_card(const Model& model, const QString& path, const MemoryImage& image);

}  // namespace quillon
