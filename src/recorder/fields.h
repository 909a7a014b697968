#pragma once

#include "core/ui/kit.h"
#include "recorder/pen_rules.h"
#include "recorder/sources_rules.h"
#include "store/workspace.h"

namespace quillon {

/// Reaches whichever of `records` the page's selector has chosen.
template <typename Record, int Count>
auto Chosen_of(Numbered<Record, Count>& records, const int& selection) {
    return [&records, &selection]() -> Record& { return records[selection]; };
}

/// The same where each item has several records of a kind, such as operands.
template <typename Records, int Count>
auto Chosen_of(Numbered<Records, Count>& records, const int& selection, int which) {
    return [&records, &selection, which ]() -> auto& {
        return records[selection][which];
    };
}

/// A TW420's pens, in the user's language.
inline Choices Translated_pens(const Workspace& workspace) {
    QStringList texts = Tw420_pen_texts(workspace.recorder_store());
    for (QString& text : texts)
        text = workspace.Translate_text(text);
    return Choices_of(texts);
}

/// A list of the options that `map` finds the fitted hardware to offer.
inline List Fitted_list(QString name, Ref<EnumParam> record, const Workspace& workspace,
                        SourceMap (*map)(const RecorderStore&, const Model&)) {
    return List(std::move(name), std::move(record)).Mapped([&workspace, map] {
        return map(workspace.recorder_store(), workspace.model());
    });
}

}  // namespace quillon
