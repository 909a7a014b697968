#pragma once

// The frames of the two operating pages. Pages and frames count from 1.

#include "store/recorder_store.h"

namespace quillon {

/// After a choice of type: the recorder must always have a frame to show.
void Keep_first_frame_on(RecorderStore& store, int page, int frame);

/// After a choice of source on a BZ630: "None" in a totaliser frame is the first totaliser.
void Keep_a_totaliser_in_frame(RecorderStore& store, int page, int frame);

}  // namespace quillon
