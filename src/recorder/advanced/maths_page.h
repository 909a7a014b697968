#pragma once

#include "recorder/advanced/advanced_page.h"
#include "recorder/advanced/switched_fields.h"

namespace quillon {

/// What the two maths pages share: the choice of block and function, and the block's result.
class RecorderMathsPage : public RecorderAdvancedPage {
protected:
    RecorderMathsPage(Workspace& workspace, const char* name);

    Group Block_and_function(int blocks);
    Rows Result();

    /// Whether the block's function lies from `first` to `last`.
    template <OptionCode Function>
    Condition Function_is(Function first, std::optional<std::type_identity_t<Function>> last = {}) {
        const Limits codes{static_cast<int>(first), static_cast<int>(last.value_or(first))};
        return [this, codes] { return codes.Admit(store_.maths_function[block_].value); };
    }

    /// The fields that mass flow has on both models.
    std::vector<SwitchedFields::NumberUse> Mass_flow_numbers(Caption temperature, Caption pressure);

    int block_ = 1;
};

/// The BZ630's eight maths blocks and their constants.
class Bz630MathsPage : public RecorderMathsPage {
public:
    explicit Bz630MathsPage(Workspace& workspace);

private:
    SwitchedFields Function_fields();

    int constant_ = 1;
    NumParam no_places_;  ///< Its limits keep it at 0.
};

/// The TW420A's four maths blocks.
class Tw420MathsPage : public RecorderMathsPage {
public:
    explicit Tw420MathsPage(Workspace& workspace);

private:
    SwitchedFields Function_fields();
};

}  // namespace quillon
