#include "core/edit_context.h"

#include <utility>

namespace quillon {

void EditContext::Set_changes_made(bool changes_made) {
    if (std::exchange(changes_made_, changes_made) != changes_made)
        Q_EMIT changes_made_changed();
}

}  // namespace quillon
