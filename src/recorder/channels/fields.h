#pragma once

#include "core/ui/kit.h"
#include "recorder/sources_rules.h"
#include "store/workspace.h"

namespace quillon {

/// Reaches whichever of `records` the page's selector has chosen.
template <typename Record, int Count>
auto Chosen_of(Numbered<Record, Count>& records, const int& selection) {
    return [&records, &selection]() -> Record& { return records[selection]; };
}

/// A list of the options that `map` finds the fitted hardware to offer.
inline List Fitted_list(QString name, Ref<EnumParam> record, const Workspace& workspace,
                        SourceMap (*map)(const RecorderStore&, const Model&)) {
    return List(std::move(name), std::move(record)).Mapped([&workspace, map] {
        return map(workspace.recorder_store(), workspace.model());
    });
}

}  // namespace quillon
