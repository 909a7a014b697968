#pragma once

#include <QHash>
#include <QString>
#include <deque>
#include <optional>
#include <variant>

#include "core/params.h"

namespace quillon {

/// How a row's value travels between the file and its record.
enum class Carriage {
    plain,
    unclamped,    ///< Loaded and saved as it is, even outside its limits.
    always_zero,  ///< Saved as 0, and dropped when loaded.
    second_pass,  ///< Lies in the file after all other rows.
};

struct Binding {
    std::variant<EnumParam*, NumParam*, TextParam*> record;
    Carriage carriage = Carriage::plain;
};

/// Ties the names of a database's rows, in any case, to the records of a store.
class Bindings {
public:
    template <typename Record>
    void Bind(const QString& name, Record& record, Carriage carriage = Carriage::plain) {
        by_name_.insert(name.toLower(), {&record, carriage});
    }

    /// Binds "%1" in `pattern` = 1, 2 ... to the records with those numbers.
    template <typename Record, int Count>
    void Bind_each(const QString& pattern, Numbered<Record, Count>& records, int last = Count,
                   Carriage carriage = Carriage::plain) {
        for (int number = 1; number <= last; ++number)
            Bind(pattern.arg(number), records[number], carriage);
    }

    /// A one-byte row that no page edits. It keeps its own byte, whatever that is.
    void Carry(const QString& name);
    /// Carries every row whose name begins with `prefix`.
    void Carry_all_beginning(const QString& prefix) { carried_prefix_ = prefix; }

    std::optional<Binding> Binding_for(const QString& name);

    /// The names bound, in lower case.
    QStringList names() const { return by_name_.keys(); }

private:
    Binding Own_byte();

    QHash<QString, Binding> by_name_;
    std::optional<QString> carried_prefix_;
    std::deque<EnumParam> carried_;
};

}  // namespace quillon
