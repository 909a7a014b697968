#include "comms/transfer.h"

#include <QScopeGuard>

namespace quillon {
namespace {

constexpr int tw420a_type = 13;
constexpr int tw420b_type = 14;

}  // namespace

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

void Require_tw420_variant(Instrument& instrument) {
    const Answer<int> type = instrument.Read_register(Register::instrument_type);
    if (!type.ok())
        throw TransferError(ReplyStatus::missing);
    const bool variant_a = instrument.model().recorder_variant == RecorderVariant::a;
    if (type.value != (variant_a ? tw420a_type : tw420b_type))
        throw TransferError("Instrument does not match type selected");
}

bool Test_communications(Workspace& workspace, const Transfer& transfer) {
    const CommsBusy busy(workspace);
    return transfer.Attempt([&] {
        transfer.instrument.Open_comm_port();
        transfer.instrument.Read_register(Register::communications_test).Value_or_throw();
    });
}

}  // namespace quillon
