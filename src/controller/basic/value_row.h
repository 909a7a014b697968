#pragma once

#include "core/ui/entries.h"

namespace quillon {

/// The box "Text<number>" with the bar "HScroll<number>" beside it.
inline Number Value_row(int number, Ref<NumParam> record) {
    return Number(QString("Text%1").arg(number), std::move(record))
        .With_bar(QString("HScroll%1").arg(number))
        .Paging_by(10);
}

}  // namespace quillon
