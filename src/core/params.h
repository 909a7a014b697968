#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <algorithm>
#include <array>
#include <type_traits>

namespace quillon {

/// An option code: a plain number, or the enumerator that names it.
template <typename T>
concept OptionCode = std::is_enum_v<T> || std::is_same_v<T, int>;

struct Limits {
    int low = 0;
    int high = 0;

    /// A reversed range is legal, and ends every value at `low`.
    constexpr int Limit(int value) const { return std::max(low, std::min(high, value)); }
    constexpr bool Admit(double value) const { return value >= low && value <= high; }
};

/// What option lists and numbers have in common: a whole value between two limits.
/// A page may narrow the limits; every load puts those of the database back.
struct Param {
    QString name;
    int value = 0;
    int limlo = 0;
    int limhi = 0;

    Limits limits() const { return {limlo, limhi}; }

    void Set_limits(Limits limits) {
        limlo = limits.low;
        limhi = limits.high;
    }

    void Set_limited(int wanted) { value = limits().Limit(wanted); }

    void Set(OptionCode auto code) { value = static_cast<int>(code); }

    /// Whether the value is one of `codes`.
    bool Is(OptionCode auto... codes) const { return ((value == static_cast<int>(codes)) || ...); }

    template <OptionCode Code>
    Code As() const {
        return static_cast<Code>(value);
    }
};

struct OptionText {
    QString english;  ///< For decisions.
    QString shown;    ///< In the user's language.
};

using OptionList = QMap<int, OptionText>;

/// A choice from a list of options.
struct EnumParam : Param {
    OptionList texts;

    QString Shown_text() const { return texts.value(value).shown; }
    QString English_text() const { return texts.value(value).english; }
};

/// A number as the instrument holds it: the engineering value times 10 to its decimal places.
struct NumParam : Param {};

/// A text in the instrument's character codes.
struct TextParam {
    QString name;
    QByteArray text;
    int length = 0;
};

/// The instruments' characters are Latin-1, but for the degree sign. Trailing blanks are padding.
QString From_instrument_text(const QByteArray& text);
QByteArray To_instrument_text(const QString& text);

/// Items numbered from 1, as channels, alarms and breakpoints are. Any other number throws.
template <typename Item, int Count>
class Numbered {
public:
    static constexpr int count = Count;

    static constexpr bool Has(int number) { return number >= 1 && number <= Count; }

    Item& operator[](int number) { return items_[Index(number)]; }
    const Item& operator[](int number) const { return items_[Index(number)]; }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    static std::size_t Index(int number);

    std::array<Item, Count> items_{};
};

[[noreturn]] void Throw_out_of_range();

template <typename Item, int Count>
std::size_t Numbered<Item, Count>::Index(int number) {
    if (!Has(number))
        Throw_out_of_range();
    return static_cast<std::size_t>(number - 1);
}

}  // namespace quillon
