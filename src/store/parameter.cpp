#include "store/parameter.h"

#include "core/error.h"

namespace quillon {
namespace {

template <typename Record>
Record* Record_of(const Binding& binding) {
    const auto* record = std::get_if<Record*>(&binding.record);
    return record ? *record : nullptr;
}

}  // namespace

Parameter::Parameter(const TemplateRow& row, Binding binding) : row_(&row), binding_(binding) {
    const int size = row.numbytes;
    const bool size_suits = text()          ? size > 0
                            : option_list() ? size == 1
                                            : size == 1 || size == 2 || size == 4;
    if (!size_suits)
        throw Error(QString("cannot be %1 bytes long").arg(size));

    const Limits range = Range_in_file();
    if (number() && (row.limits.low > row.limits.high || !range.Admit(row.limits.low) ||
                     !range.Admit(row.limits.high)))
        throw Error("has limits that it cannot hold");
}

Param* Parameter::number() const {
    if (auto* list = option_list())
        return list;
    return Record_of<NumParam>(binding_);
}

EnumParam* Parameter::option_list() const {
    return Record_of<EnumParam>(binding_);
}

TextParam* Parameter::text() const {
    return Record_of<TextParam>(binding_);
}

void Parameter::Describe(const ModelDatabase& database) const {
    if (auto* record = text()) {
        record->name = row_->name;
        record->length = row_->numbytes;
        return;
    }
    number()->name = row_->name;
    number()->Set_limits(row_->limits);
    if (auto* record = option_list())
        record->texts = database.option_lists.value(row_->enumindex);
}

void Parameter::Read(ByteReader& reader) const {
    if (auto* record = text()) {
        record->text = Reversed(reader.Read_bytes(row_->numbytes));
        return;
    }
    const int value = reader.Read_number(row_->numbytes, Is_signed_in_file());
    number()->value = carriage() == Carriage::always_zero ? 0 : value;
    number()->Set_limits(row_->limits);
    Clamp();
}

void Parameter::Write(ByteWriter& writer) const {
    if (const auto* record = text()) {
        writer.Write_bytes(Reversed(record->text.leftJustified(row_->numbytes, ' ', true)));
        return;
    }
    const int value = carriage() == Carriage::always_zero ? 0 : number()->value;
    if (!Range_in_file().Admit(value))
        throw Error(
            QString("Numerical Overflow: \"%1\" cannot hold %2.").arg(row_->name).arg(value));
    writer.Write_number(value, row_->numbytes);
}

void Parameter::Clamp() const {
    if (number() && carriage() != Carriage::unclamped && carriage() != Carriage::always_zero)
        number()->Set_limited(number()->value);
}

bool Parameter::Is_signed_in_file() const {
    return !option_list() && (row_->numbytes > 1 || row_->is_signed);
}

}  // namespace quillon
