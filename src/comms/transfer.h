#pragma once

#include "comms/transfer_view.h"
#include "store/workspace.h"

namespace quillon {

/// What an upload or a download works with, besides the configuration.
struct Transfer {
    Instrument& instrument;
    ProgressView& progress;
    TransferMessages& messages;

    /// Runs `steps`, and says why if the line or the instrument fails them. Either way the port
    /// and the progress box end closed.
    bool Attempt(const std::function<void()>& steps) const;
};

/// Holds `comms_busy` for as long as it lives.
class CommsBusy {
public:
    explicit CommsBusy(Workspace& workspace) : workspace_(workspace) {
        workspace_.Set_comms_busy(true);
    }
    ~CommsBusy() { workspace_.Set_comms_busy(false); }
    Q_DISABLE_COPY_MOVE(CommsBusy)

private:
    Workspace& workspace_;
};

/// Throws unless a TW420 says that it is the variant chosen, whose memory the transfer lays out.
void Require_tw420_variant(Instrument& instrument);

/// Whether the instrument answers. If not, the user has been told why.
bool Test_communications(Workspace& workspace, const Transfer& transfer);

}  // namespace quillon
