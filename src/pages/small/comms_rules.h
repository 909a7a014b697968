#pragma once

#include "store/small_store.h"

namespace quillon {

bool Modbus_fitted(const SmallStore& store, const Model& model);
bool Retransmission_range_applies(const SmallStore& store, const Model& model);

}  // namespace quillon
