#include "comms/transfer.h"

#include <QScopeGuard>

namespace quillon {

bool Transfer::Attempt(const std::function<void()>& steps) const {
    try {
        const auto tidy_up = qScopeGuard([this] {
            instrument.Close_comm_port();
            progress.Close_box();
        });
        steps();
        return true;
    } catch (const TransferError& failure) {
        messages.Show_warning(failure.message());
        return false;
    }
}

bool Test_communications(Workspace& workspace, const Transfer& transfer) {
    const CommsBusy busy(workspace);
    return transfer.Attempt([&] {
        transfer.instrument.Open_comm_port();
        transfer.instrument.Read_register(Register::communications_test).Value_or_throw();
    });
}

}  // namespace quillon
