#include "core/ui/dynamic.h"

#include "core/edit_context.h"

namespace quillon {

QString Caption::Shown(const EditContext& context) const {
    return translated_ ? context.Translate_text(text_()) : text_();
}

Caption Verbatim(Dynamic<QString> text) {
    Caption caption(std::move(text));
    caption.translated_ = false;
    return caption;
}

QString Without_mnemonic(QString text) {
    return text.replace('&', "&&");
}

}  // namespace quillon
