#include "comms/transfer_view.h"

namespace quillon {

void Sweep_gauge(ProgressView& progress, Clock& clock, AddressRange range) {
    progress.Set_gauge_range(range);
    const double span = range.last - range.first;
    for (int address = range.first; address <= range.last; ++address) {
        progress.Show_position(address, (address - range.first) / span);
        clock.Handle_events();
    }
}

void For_each_byte_address(const ImageBounds& bounds, ProgressView& progress,
                           const std::function<void(int address)>& transfer) {
    const double span = bounds.image_last - bounds.image_first;
    for (int address = bounds.image_first + 1; address < bounds.image_last; ++address) {
        progress.Show_position(address, (address - bounds.image_first + 1) / span);
        transfer(address);
    }
}

}  // namespace quillon
