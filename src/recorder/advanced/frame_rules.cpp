#include "recorder/advanced/frame_rules.h"

#include "store/recorder_codes.h"

namespace quillon {

void Keep_first_frame_on(RecorderStore& store, int page, int frame) {
    // The two models number these two types alike.
    EnumParam& type = store.frame_tp[page][frame];
    if (page == 1 && frame == 1 && type.Is(Tw630Frame::off))
        type.Set(Tw630Frame::value);
}

void Keep_a_totaliser_in_frame(RecorderStore& store, int page, int frame) {
    constexpr int first_totaliser = 1;
    EnumParam& source = store.frame_sc1[page][frame];
    if (store.frame_tp[page][frame].Is(Tw630Frame::totaliser) && source.Is(no_source))
        source.Set(first_totaliser);
}

}  // namespace quillon
