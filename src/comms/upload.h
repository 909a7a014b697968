#pragma once

#include "comms/transfer.h"

namespace quillon {

/// Makes the instrument's configuration the workspace's. If the line fails, the user is told and
/// nothing changes; if the file "temp" fails, an Error is thrown and nothing changes.
void Upload_configuration(Workspace& workspace, const Transfer& transfer);

/// `image` with the instrument's memory laid over it, or nothing if the user was told of a failure.
std::optional<MemoryImage> Upload_image(const Transfer& transfer, MemoryImage image);

}  // namespace quillon
