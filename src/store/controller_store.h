#pragma once

#include "core/model.h"
#include "store/bindings.h"

namespace quillon {

struct ControllerStore {};

inline void Bind_controller_params(Bindings&, ControllerStore&, const Model&) {}

}  // namespace quillon
