#include "pages/small/board_rules.h"

namespace quillon {
namespace {

using enum ModelIndex;

// "Relays" are those on the board; relay 1 is always there.
enum class Board { none, one_relay, two_relays, modbus };
enum class Y480Board { none, two_relays, one_relay, modbus };
enum class Q480Board { two_relays, modbus, two_relays_digital_input };
enum class Q630Board {
    none,
    one_relay,
    two_relays,
    modbus,
    second_retransmission,
    valve,
    valve_two_relays,
    valve_modbus,
    feedback_valve,
    feedback_valve_two_relays,
    feedback_valve_modbus,
};

bool Third_relay_fitted(const EnumParam& board, const Model& model) {
    if (model.Is(y480))
        return board.Is(Y480Board::two_relays);
    if (model.Is(q480))
        return board.Is(Q480Board::two_relays, Q480Board::two_relays_digital_input);
    if (!model.Is(q630))
        return board.Is(Board::two_relays);

    using enum Q630Board;
    return board.Is(two_relays, valve_two_relays, valve_modbus, feedback_valve_two_relays,
                    feedback_valve_modbus);
}

}  // namespace

bool Relay_fitted(const SmallStore& store, const Model& model, int relay) {
    if (relay == 1)
        return true;
    if (relay == 2)
        return model.Is(q480) || !store.option_board.Is(Board::none);
    return Third_relay_fitted(store.option_board, model);
}

bool Modbus_fitted(const SmallStore& store, const Model& model) {
    using enum Q630Board;
    const EnumParam& board = store.option_board;
    if (model.Is(q630))
        return board.Is(modbus, valve_modbus, feedback_valve_modbus);
    return model.Is(q480) ? board.Is(Q480Board::modbus) : board.Is(Board::modbus);
}

bool Second_retransmission_fitted(const SmallStore& store, const Model& model) {
    return model.Is(q630) && store.option_board.Is(Q630Board::second_retransmission);
}

bool Remote_setpoint_fitted(const SmallStore& store, const Model& model) {
    if (!model.Is(q630))
        return Board_allows_remote_types(store);

    using enum Q630Board;
    return store.option_board.Is(two_relays, modbus, second_retransmission, valve_two_relays,
                                 valve_modbus, feedback_valve_two_relays, feedback_valve_modbus);
}

bool Board_allows_remote_types(const SmallStore& store) {
    return store.option_board.As<Board>() >= Board::two_relays;
}

}  // namespace quillon
