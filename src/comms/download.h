#pragma once

#include "comms/transfer.h"

namespace quillon {

/// Writes the workspace's configuration into the instrument. If the line fails, the user is told;
/// if the file "temp" fails, an Error is thrown and nothing is sent.
void Download_configuration(Workspace& workspace, const Transfer& transfer);

/// Writes `image` into the instrument's memory, or tells the user why not.
void Download_image(const Transfer& transfer, const MemoryImage& image);

/// Writes the configuration's image to "q420.cal", for inspection: on drive e: if there is one,
/// otherwise in the work folder.
void Dump_image_to_file(Workspace& workspace);

}  // namespace quillon
