#include "pages/small/board_rules.h"

#include "pages/small/small_bench.h"

namespace quillon {
namespace {

TEST(SmallBoardRules, EachModelHasItsBoards) {
    const struct {
        const char* model;
        std::vector<int> relay_2, relay_3, modbus, remote_setpoint;
    } cases[] = {
        {"Q420", {1, 2, 3, 4}, {2}, {3}, {2, 3, 4}},
        {"Q630",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         {2, 6, 7, 9, 10},
         {3, 7, 10},
         {2, 3, 4, 6, 7, 9, 10}},
        {"Q480", {0, 1, 2}, {0, 2}, {1}, {2}},
        {"Y470", {1, 2, 3}, {2}, {3}, {2, 3}},
        {"Y480", {1, 2, 3}, {1}, {3}, {2, 3}},
    };
    for (const auto& [model, relay_2, relay_3, modbus, remote_setpoint] : cases) {
        SCOPED_TRACE(model);
        SmallBench bench(model);
        const auto boards_where = [&](auto fitted, auto... relay) {
            return Codes_where(bench.store.option_board.limhi, [&](int board) {
                bench.store.option_board.Set(board);
                return fitted(bench.store, bench.model, relay...);
            });
        };
        EXPECT_EQ(boards_where(Relay_fitted, 2), relay_2);
        EXPECT_EQ(boards_where(Relay_fitted, 3), relay_3);
        EXPECT_EQ(boards_where(Modbus_fitted), modbus);
        EXPECT_EQ(boards_where(Remote_setpoint_fitted), remote_setpoint);
    }
}

}  // namespace
}  // namespace quillon
