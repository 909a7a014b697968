#pragma once

#include "core/ui/kit.h"

namespace quillon {

/// Lists and boxes that stand for different records according to a code, such as a maths function.
/// A field that the present case does not name is hidden.
class SwitchedFields {
public:
    using Entries = std::function<Choices(const EnumParam&)>;

    static Entries All_options();
    static Entries Mapped(Dynamic<std::vector<int>> offsets);
    /// Texts of the page's own, for the codes from the record's low limit on.
    static Entries Reading(QStringList texts);

    struct ListUse {
        QString name;
        Caption label;
        Ref<EnumParam> record;
        Entries entries = All_options();
        Condition enabled = true;
        Condition shown = true;
    };

    struct NumberUse {
        QString name;
        Caption label;
        Ref<NumParam> record;
        Ref<NumParam> places;  ///< Follows what is typed.
        Condition shown = true;
    };

    struct Case {
        Condition applies;
        std::vector<ListUse> lists;
        std::vector<NumberUse> numbers = {};
    };

    explicit SwitchedFields(std::vector<Case> cases);

    List List_named(const QString& name) const;
    Number Number_named(const QString& name) const;
    /// A box, and after it a list that has no label of its own.
    Row Number_with_list(const QString& number_name, const QString& list_name) const;

private:
    std::shared_ptr<const std::vector<Case>> cases_;
};

}  // namespace quillon
