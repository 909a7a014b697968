#pragma once

// What hardware a recorder can be ordered with.

#include <string_view>

#include "store/recorder_store.h"

namespace quillon {

/// The letters of the positions that take option modules, in lower case and in order.
std::string_view Option_positions(const Model& model);

/// `code` is a value of the model's channel-count record.
bool Channel_count_is_offered(const Model& model, int code);

bool Module_is_offered(const Model& model, char position, int type);

/// A TW420's positions C, E and G can be used only with a suitable module in the one before.
bool Position_is_usable(const RecorderStore& store, const Model& model, char position);
void Empty_unusable_positions(RecorderStore& store, const Model& model);

/// The order code of the stored hardware. A "*" stands for what the configuration does not tell.
QString Product_code(const RecorderStore& store, const Model& model);

}  // namespace quillon
