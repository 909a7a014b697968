#include "pages/small/comms_rules.h"

#include "pages/small/hardware_rules.h"

namespace quillon {

bool Modbus_fitted(const SmallStore& store, const Model& model) {
    const EnumParam& board = store.option_board;
    if (model.Is(ModelIndex::q630))
        return board.Is(3, 7, 10);
    return board.Is(model.Is(ModelIndex::q480) ? 1 : 3);
}

bool Retransmission_range_applies(const SmallStore& store, const Model& model) {
    using enum AnalogFunction;
    const EnumParam& function = store.analog_output_function;
    return model.Is(ModelIndex::q420) ? function.Is(process_variable, setpoint)
                                      : !function.Is(none);
}

}  // namespace quillon
