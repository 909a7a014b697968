#pragma once

#include <QString>
#include <concepts>
#include <functional>
#include <optional>

namespace quillon {

class EditContext;

using Action = std::function<void()>;

/// A constant, or a function that is asked afresh at every refresh.
template <typename T>
class Dynamic {
public:
    template <typename Source>
    requires std::is_invocable_r_v<T, Source> Dynamic(Source function)
        : get_(std::move(function)) {}

    template <std::convertible_to<T> Constant>
    requires(!std::is_invocable_v<Constant>) Dynamic(Constant constant)
        : get_([value = T(std::move(constant))] { return value; }) {}

    T operator()() const { return get_(); }

private:
    std::function<T()> get_;
};

using Condition = Dynamic<bool>;

/// A record, or a function that returns a reference to the record of the item being shown.
template <typename Record>
class Ref {
public:
    Ref(Record& record) : get_([&record]() -> Record& { return record; }) {}

    template <std::invocable Getter>
    requires std::convertible_to<std::invoke_result_t<Getter>, Record&> Ref(Getter getter)
        : get_(std::move(getter)) {}

    Record& operator()() const { return get_(); }

private:
    std::function<Record&()> get_;
};

/// An English text, fixed or dynamic, that is shown in the user's language.
class Caption {
public:
    template <typename Source>
    requires std::constructible_from<Dynamic<QString>, Source> Caption(Source english)
        : text_(std::move(english)) {}

    QString English() const;
    QString Shown(const EditContext& context) const;

private:
    friend Caption Verbatim(Dynamic<QString> text);
    friend Caption Translated_then(QString english, Dynamic<QString> suffix);

    Dynamic<QString> text_;
    bool translated_ = true;
    std::optional<Dynamic<QString>> suffix_;
};

/// A caption that is shown as it stands: it is never translated, or is made of parts that were.
Caption Verbatim(Dynamic<QString> text);
/// `english` translated, followed by `suffix` as it stands, such as a number.
Caption Translated_then(QString english, Dynamic<QString> suffix);

/// For buttons, frames and menus, which would take the "&" of "Pen & Chart" for a mnemonic.
QString Without_mnemonic(QString text);

}  // namespace quillon
