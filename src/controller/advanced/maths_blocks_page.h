#pragma once

#include <QString>

#include "core/params.h"
#include "core/ui/page.h"

namespace quillon {

/// Four maths blocks, whose inputs depend on their type, and the eight constants they share.
class MathsBlocksPage : public Page {
public:
    explicit MathsBlocksPage(Workspace& workspace);

private:
    int block_ = 1;
    /// The constant shown, typed or scrolled to like a value.
    NumParam constant_{{"", 1, 1, 8}};
    QString function_title_;
};

}  // namespace quillon
