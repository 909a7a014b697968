#include "pages/small/comms_rules.h"

#include "pages/small/small_bench.h"

namespace quillon {
namespace {

TEST(SmallCommsRules, EachModelHasItsModbusBoardsAndRetransmissions) {
    const struct {
        const char* model;
        std::vector<int> boards, functions;
    } cases[] = {
        {"Q420", {3}, {1, 4}},
        {"Q630", {3, 7, 10}, {1, 2, 3, 4}},
        {"Q480", {1}, {1, 2, 3, 4}},
        {"Y470", {3}, {1, 2, 3, 4}},
    };
    for (const auto& [model, boards, functions] : cases) {
        SmallBench bench(model);
        const auto has_modbus = [&](int board) {
            bench.store.option_board.Set(board);
            return Modbus_fitted(bench.store, bench.model);
        };
        const auto retransmits = [&](int function) {
            bench.store.analog_output_function.Set(function);
            return Retransmission_range_applies(bench.store, bench.model);
        };
        EXPECT_EQ(Codes_where(10, has_modbus), boards) << model;
        EXPECT_EQ(Codes_where(4, retransmits), functions) << model;
    }
}

}  // namespace
}  // namespace quillon
