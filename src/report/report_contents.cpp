#include "report/report_contents.h"

#include "store/configuration.h"
#include "store/small_store.h"

namespace quillon {
namespace {

// The option boards from which the last group applies.
constexpr int q420_last_group_board = 4;
constexpr int q630_last_group_board = 5;

}  // namespace

qsizetype Reported_group_count(const Configuration& configuration) {
    const qsizetype all = configuration.database().group_names.size();
    const Model& model = configuration.model();
    if (!model.Is(ModelIndex::q420, ModelIndex::q630) || all == 0)
        return all;
    const int board = configuration.small_store().option_board.value;
    const int needed = model.Is(ModelIndex::q420) ? q420_last_group_board : q630_last_group_board;
    return board < needed ? all - 1 : all;
}

}  // namespace quillon
