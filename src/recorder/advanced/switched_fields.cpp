#include "recorder/advanced/switched_fields.h"

namespace quillon {
namespace {

using Case = SwitchedFields::Case;

/// What one field stands for at present.
template <typename Use>
struct PresentUse {
    std::shared_ptr<const std::vector<Case>> cases;
    std::vector<Use> Case::*uses;
    QString name;

    const Use* Find() const {
        for (const Case& candidate : *cases) {
            if (!candidate.applies())
                continue;
            for (const Use& use : candidate.*uses) {
                if (use.name == name && use.shown())
                    return &use;
            }
        }
        return nullptr;
    }

    const Use* operator->() const {
        const Use* use = Find();
        if (!use)
            Throw_out_of_range();
        return use;
    }

    template <typename Field>
    Field Present(Field field) const {
        return field.Label([use = *this] { return use->label.English(); })
            .Shown_when([use = *this] { return use.Find() != nullptr; });
    }
};

}  // namespace

SwitchedFields::Entries SwitchedFields::All_options() {
    return [](const EnumParam& record) { return Options_of(record); };
}

SwitchedFields::Entries SwitchedFields::Mapped(Dynamic<std::vector<int>> offsets) {
    return [offsets](const EnumParam& record) { return Options_of(record, offsets()); };
}

SwitchedFields::Entries SwitchedFields::Reading(QStringList texts) {
    return [texts](const EnumParam& record) { return Choices_of(texts, record.limlo); };
}

SwitchedFields::SwitchedFields(std::vector<Case> cases)
    : cases_(std::make_shared<std::vector<Case>>(std::move(cases))) {}

List SwitchedFields::List_named(const QString& name) const {
    const PresentUse<ListUse> use{cases_, &Case::lists, name};
    return use
        .Present(List(
            name, [use]() -> EnumParam& { return use->record(); },
            [use] { return use->entries(use->record()); }))
        .Enabled_when([use] { return use->enabled(); });
}

Number SwitchedFields::Number_named(const QString& name) const {
    const PresentUse<NumberUse> use{cases_, &Case::numbers, name};
    return use.Present(Number(name, [use]() -> NumParam& { return use->record(); }))
        .Places_that_fit([use]() -> NumParam& { return use->places(); });
}

Row SwitchedFields::Number_with_list(const QString& number_name, const QString& list_name) const {
    const PresentUse<NumberUse> use{cases_, &Case::numbers, number_name};
    return use.Present(
        Row{Number_named(number_name).Unlabelled(), List_named(list_name).Unlabelled()});
}

}  // namespace quillon
