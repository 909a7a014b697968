#include "core/ui/dynamic.h"

#include "core/edit_context.h"

namespace quillon {

QString Caption::English() const {
    return suffix_ ? text_() + (*suffix_)() : text_();
}

QString Caption::Shown(const EditContext& context) const {
    const QString text = translated_ ? context.Translate_text(text_()) : text_();
    return suffix_ ? text + (*suffix_)() : text;
}

Caption Verbatim(Dynamic<QString> text) {
    Caption caption(std::move(text));
    caption.translated_ = false;
    return caption;
}

Caption Translated_then(QString english, Dynamic<QString> suffix) {
    Caption caption(std::move(english));
    caption.suffix_ = std::move(suffix);
    return caption;
}

QString Without_mnemonic(QString text) {
    return text.replace('&', "&&");
}

}  // namespace quillon
