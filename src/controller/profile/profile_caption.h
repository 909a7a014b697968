#pragma once

#include "core/model.h"
#include "core/ui/dynamic.h"

namespace quillon {

/// The Q730 edits a profile only in its Q738 variant, and its profile pages say so.
inline Caption Profile_caption(const Model& model, const QString& title) {
    return model.Is(ModelIndex::q730) ? title + " - Q738 only" : title;
}

}  // namespace quillon
