#pragma once

#include "recorder/advanced/advanced_page.h"
#include "recorder/advanced/switched_fields.h"

namespace quillon {

/// What the two maths pages share: the choice of block and function, and the block's result.
class RecorderMathsPage : public RecorderAdvancedPage {
protected:
    RecorderMathsPage(Workspace& workspace, const char* name);

    Group Block_and_function(int blocks);
    /// The units and tag beside the range's high and low, after `first_rows`, and OK.
    Group Result(Elements first_rows = {});

    Condition Function_is(OptionCode auto... functions) const;
    Condition Function_between(OptionCode auto first, OptionCode auto last) const;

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

    /// A record of the shown block's input a, b or c, counted from 1.
    template <typename Record>
    Ref<Record> Of_input(int input, Record MathsInput::*record);
};

}  // namespace quillon
