#pragma once

#include <QStringList>
#include <vector>

#include "core/model.h"
#include "core/ui/page.h"

namespace quillon {

/// Pages that are loaded together. A model has one set, two levels, or three groups.
struct PageSet {
    const char* caption;  ///< On the window or button that leads to it.
    QStringList pages;    ///< In the order of loading.
};

/// The first is the one that the model opens with.
std::vector<PageSet> Page_sets_of(const Model& model);

/// The pages of a model that are loaded only when they are asked for by name.
QStringList Pages_outside_sets(const Model& model);

/// Whether a page outside the sets goes when the sets are swapped, with the page that opened it.
bool Goes_with_its_opener(const QString& page);

/// The page of that name, or null if there is none.
Page* Make_page_named(const QString& name, Workspace& workspace);

}  // namespace quillon
