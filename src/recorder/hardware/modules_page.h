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

    Elements Tw630_editors();
    Elements Tw420_editors();
    /// A frame that is there if the module uses any of its editors.
    Group Frame_of(const QStringList& editors);
    Element Editor(const QString& name);

    RecorderStore& store_;
    const Model& model_;
    int position_;  ///< Its letter.
    NumParam current_digital_output_{
        {.name = "Select Digital output", .value = 1, .limlo = 1, .limhi = 6}};
};

}  // namespace quillon
