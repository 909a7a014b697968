#pragma once

#include "store/small_store.h"

// What the option board gives an instrument.
namespace quillon {

bool Relay_fitted(const SmallStore& store, const Model& model, int relay);
bool Modbus_fitted(const SmallStore& store, const Model& model);
bool Second_retransmission_fitted(const SmallStore& store, const Model& model);

bool Remote_setpoint_fitted(const SmallStore& store, const Model& model);
/// Whether a setpoint may be of a remote type. On a Q630 that includes two valve boards that have
/// no remote setpoint range.
bool Board_allows_remote_types(const SmallStore& store);

}  // namespace quillon
