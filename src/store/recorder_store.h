#pragma once

#include "core/model.h"
#include "store/bindings.h"

namespace quillon {

struct RecorderStore {};

inline void Bind_recorder_params(Bindings&, RecorderStore&, const Model&) {}

}  // namespace quillon
