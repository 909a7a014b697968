#pragma once

#include "core/model_database.h"
#include "store/bindings.h"
#include "store/bytes.h"

namespace quillon {

/// A database row with the record that it is bound to, and the codec between the two.
class Parameter {
public:
    /// Throws, with the reason, if the row cannot hold such a record.
    Parameter(const TemplateRow& row, Binding binding);

    const TemplateRow& row() const { return *row_; }
    Carriage carriage() const { return binding_.carriage; }

    /// The record: an option list is also a number, and a text is neither.
    Param* number() const;
    EnumParam* option_list() const;
    TextParam* text() const;

    /// Gives the record its name, limits, length and option texts.
    void Describe(const ModelDatabase& database) const;

    void Read(ByteReader& reader) const;
    void Write(ByteWriter& writer) const;

    /// Holds the value to the record's limits, unless the row is carried as it is.
    void Clamp() const;

    /// The values that the row's bytes can hold.
    Limits Range_in_file() const { return Range_of_bytes(row_->numbytes, Is_signed_in_file()); }

private:
    bool Is_signed_in_file() const;

    const TemplateRow* row_;
    Binding binding_;
};

}  // namespace quillon
