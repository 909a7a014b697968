#include "store/bindings.h"

namespace quillon {

void Bindings::Carry(const QString& name) {
    by_name_.insert(name.toLower(), Own_byte());
}

std::optional<Binding> Bindings::Binding_for(const QString& name) {
    const QString key = name.toLower();
    if (carried_prefix_ && key.startsWith(*carried_prefix_))
        return Own_byte();
    const auto found = by_name_.constFind(key);
    return found == by_name_.cend() ? std::nullopt : std::optional(*found);
}

Binding Bindings::Own_byte() {
    return {&carried_.emplace_back(), Carriage::unclamped};
}

}  // namespace quillon
