#pragma once

#include "core/ui/layout.h"
#include "core/ui/page.h"
#include "recorder/hardware/module_rules.h"

namespace quillon {

/// What the option modules of a TW630 or TW420 do, one position at a time.
class OptionModulesPage : public Page {
public:
    explicit OptionModulesPage(Workspace& workspace);

private:
    FittedModule Module() const;

    /// What is said of a module with nothing to set, in the place of the first field's label.
    Element Notice();
    Table Tw630_fields();
    Table Tw420_fields();
    Element Editor(const QString& name);

    RecorderStore& store_;
    const Model& model_;
    int position_;  ///< Its letter.
    NumParam current_digital_output_{
        {.name = "Select Digital output", .value = 1, .limlo = 1, .limhi = 6}};
};

}  // namespace quillon
