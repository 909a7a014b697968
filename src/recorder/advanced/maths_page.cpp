#include "recorder/advanced/maths_page.h"

#include "recorder/advanced/equation_rules.h"
#include "store/recorder_codes.h"

namespace quillon {

RecorderMathsPage::RecorderMathsPage(Workspace& workspace, const char* name)
    : RecorderAdvancedPage(workspace, name, "Maths Blocks") {
    Name_ok_button("Command3D1(0)", Verbatim("Ok"));
}

Condition RecorderMathsPage::Function_is(OptionCode auto... functions) const {
    return [=, this] { return store_.maths_function[block_].Is(functions...); };
}

Condition RecorderMathsPage::Function_between(OptionCode auto first, OptionCode auto last) const {
    const Limits codes{static_cast<int>(first), static_cast<int>(last)};
    return [this, codes] { return codes.Admit(store_.maths_function[block_].value); };
}

Group RecorderMathsPage::Block_and_function(int blocks) {
    // The captions fill the left half, the lists the right.
    const auto captioned = [](const char* caption, List list) {
        return Row{Note(caption).Over_labels(), list.Captioned_by(caption).Across()};
    };
    return Group{"", Table{captioned("Maths Block to Configure",
                                     Selector("Combo1", "", block_,
                                              Numbered_choices("Maths Block M%1", 1, blocks))),
                           captioned("Maths Function ",
                                     List("Combo2", Chosen_of(store_.maths_function, block_)))}
                         .Even_columns()};
}

Group RecorderMathsPage::Result(Elements first_rows) {
    auto& s = store_;
    const auto places = Chosen_of(s.maths_eng_dp, block_);
    const auto range_end = [&](const char* name, auto& records, const char* label) {
        Number end = Number(name, Chosen_of(records, block_)).Label(label).Places_that_fit(places);
        // On the TW420A the range marks a change only when it commits, unlike the boxes beside it.
        if (Is_tw420())
            end.Marks_change_on_commit_only();
        return end;
    };
    Table rows{
        first_rows,
        Row{Text("Text2", Chosen_of(s.maths_units, block_)).Label("Maths Eng Units"),
            range_end("Text5", s.maths_eng_high, "Maths Eng high")},
        Row{Text("Text3", Chosen_of(s.maths_tag, block_)).Label("Maths Block Tag"),
            range_end("Text8", s.maths_eng_low, "Maths Eng low")},
    };
    rows.Even_columns();
    return Group{"", Columns{rows, Ok_button()}};
}

std::vector<SwitchedFields::NumberUse> RecorderMathsPage::Mass_flow_numbers(Caption temperature,
                                                                            Caption pressure) {
    auto& s = store_;
    const int& b = block_;
    return {
        {"Text4", "Scaling const", Chosen_of(s.maths_mass_scale_const, b),
         Chosen_of(s.maths_mass_scale_const_dp, b)},
        {"Text6", temperature, Chosen_of(s.maths_mass_ref, b), Chosen_of(s.maths_mass_ref_dp, b)},
        {"Text7", pressure, Chosen_of(s.maths_pres_ref, b), Chosen_of(s.maths_mass_pres_ref_dp, b)},
    };
}

// BZ630

Bz630MathsPage::Bz630MathsPage(Workspace& workspace) : RecorderMathsPage(workspace, "Form38") {
    auto& s = store_;
    const Condition is_equation = Function_is(Tw630Maths::equation);
    const SwitchedFields fields = Function_fields();
    const auto list = [&](const char* name) { return fields.List_named(name); };
    const auto box = [&](const char* name) { return fields.Number_named(name); };

    const auto preview =
        Note(Verbatim([this] { return Recorder_maths_preview(store_, model_, block_); }))
            .Named("Label1")
            .Bold()
            .Bordered()
            .Across()
            .Label("Maths Equation ")
            .Shown_when(is_equation);
    // Each list of the right column has a box that stands in its place for other functions.
    Table function{
        Row{preview},
        Row{list("Combo3"), Cell{list("Combo4"), box("Text4")}},
        Row{list("Combo5"), Cell{list("Combo6"), box("Text6")}},
        Row{list("Combo7"), Cell{list("Combo8"), box("Text7")}},
        Row{list("Combo9"), list("Combo10")},
    };
    function.Even_columns();

    const auto places = Chosen_of(s.maths_const_dp, constant_);
    Table constants{
        Row{Selector("Combo11", "Constant No.", constant_,
                     Numbered_choices("Constant K%1", 1, s.maths_constant.count))
                .Marks_change()},
        Row{Number("Text1", Chosen_of(s.maths_constant, constant_))
                .Label("Constant Value")
                .Places_that_fit(places),
            Places_buttons("Option3D1", places, 3).Label("Constant Decimal Place")},
    };
    constants.Even_columns();

    Lay_out(Rows{Block_and_function(s.maths_function.count), Group{"", function}.Kept_when_empty(),
                 Group{"", constants}.Enabled_when(is_equation), Result()});
}

SwitchedFields Bz630MathsPage::Function_fields() {
    using enum Tw630Maths;
    auto& s = store_;
    const int& b = block_;

    const auto anything = SwitchedFields::Mapped(Sources(Maths_source_map));
    const auto analog = SwitchedFields::Mapped(Sources(Maths_signal_map));
    const auto digital = SwitchedFields::Mapped(Sources(Digital_source_map));
    const auto temperature_units =
        SwitchedFields::Reading({"Degrees F", "Degrees C", "Degrees R", "K"});
    const auto pressure_units = SwitchedFields::Reading({"Psi g", "Bar g", "Psi a", "Bar a"});

    const auto operand = [&](int n) { return Chosen_of(s.maths_operand, b, n); };
    const auto start = Chosen_of(s.maths_f_start, b);
    const auto scale = Chosen_of(s.maths_mass_scale_const, b);

    const auto term = [&](const char* name, int n) {
        return SwitchedFields::ListUse{
            name, QString("Operand %1").arg(n), operand(n), anything,
            [&s, &b, n] { return Recorder_maths_equation(s, b).Uses_operand(n); }};
    };
    const auto sign = [&](const char* name, int n) {
        return SwitchedFields::ListUse{
            name, QString("Operator %1").arg(n), Chosen_of(s.maths_operator, b, n),
            SwitchedFields::All_options(),
            [&s, &b, n] { return Recorder_maths_equation(s, b).Uses_operator(n); }};
    };

    return SwitchedFields({
        {Function_is(equation),
         {term("Combo3", 1), sign("Combo4", 1), term("Combo5", 2), sign("Combo6", 2),
          term("Combo7", 3), sign("Combo8", 3), term("Combo9", 4)}},
        {Function_is(humidity),
         {{"Combo3", "Wet bulb source", operand(1), analog},
          {"Combo4", "Dry bulb source", operand(2), analog}}},
        {Function_is(mass_flow_linear, mass_flow_root),
         {{"Combo3", "Input a source", operand(1), analog},
          {"Combo5", "Temp source", operand(2), analog},
          {"Combo7", "Temp units", Chosen_of(s.maths_operator, b, 1), temperature_units},
          {"Combo9", "Pressure source", operand(3), analog},
          {"Combo10", "Press units", Chosen_of(s.maths_operator, b, 2), pressure_units}},
         Mass_flow_numbers("Temp ref", "Press ref")},
        {Function_is(f_value),
         {{"Combo3", "Temp i/p source", operand(1), analog},
          {"Combo9", "Count source", start, digital},
          {"Combo10", "Reset source", Chosen_of(s.maths_f_reset, b), digital}},
         {{"Text4", "Target Temp", scale, Chosen_of(s.maths_mass_scale_const_dp, b)},
          {"Text6", "Z Factor", Chosen_of(s.maths_mass_ref, b),
           Chosen_of(s.maths_mass_ref_dp, b)}}},
        {Function_is(time_average),
         {{"Combo3", "time av source", operand(1), analog},
          {"Combo5", "time av reset source", start, digital}},
         {{"Text4", "time av mins", scale, no_places_}}},
        {Function_is(maximum),
         {{"Combo3", "Max detect src", operand(1), anything},
          {"Combo4", "Max detect reset", start, digital}}},
        {Function_is(minimum),
         {{"Combo3", "Min detect src", operand(1), anything},
          {"Combo4", "Min detect reset", start, digital}}},
    });
}

// TW420A

Tw420MathsPage::Tw420MathsPage(Workspace& workspace) : RecorderMathsPage(workspace, "Form78") {
    Before_refresh([this] { Force_humidity_input_types(store_, block_); });

    const SwitchedFields fields = Function_fields();
    const auto list = [&](const char* name) { return fields.List_named(name); };
    const auto box = [&](const char* name) { return fields.Number_named(name); };

    // The operands stand in two columns, which are the input types and the digital sources,
    // and the sources and values of each input.
    Table operands{
        Row{list("Combo11"), list("Combo3")},
        Row{list("Combo9"), box("Text4")},
        Row{list("Combo12"), list("Combo5")},
        Row{list("Combo8"), fields.Number_with_list("Text6", "Combo10")},
        Row{list("Combo13"), list("Combo7")},
        Row{Cell{}, box("Text7")},
    };
    operands.Even_columns();
    const char* const result_places = "Maths Result DP";
    Lay_out(Rows{
        Block_and_function(tw420_maths_blocks),
        Group{"", operands}.Kept_when_empty(),
        Result({Row{Note(result_places).Over_labels(),
                    Places_buttons("Option3D1", Chosen_of(store_.maths_eng_dp, block_), 3)
                        .Captioned_by(result_places)
                        .Across()}}),
    });
}

template <typename Record>
Ref<Record> Tw420MathsPage::Of_input(int input, Record MathsInput::*record) {
    return [=, this]() -> Record& { return store_.tw420_maths_input[block_][input].*record; };
}

SwitchedFields Tw420MathsPage::Function_fields() {
    using enum Tw420Maths;
    auto& s = store_;
    const int& b = block_;

    const auto analog = SwitchedFields::Mapped(Sources(Maths_source_map));
    const auto digital = SwitchedFields::Mapped(Sources(Digital_source_map));

    const auto operand = [&](int n) { return Chosen_of(s.maths_operand, b, n); };
    const auto type = [&](int n) { return Of_input(n, &MathsInput::type); };
    const auto is_source = [&](int n, bool wanted = true) -> Condition {
        return [record = type(n), wanted] { return record().Is(MathsInputType::source) == wanted; };
    };

    const auto forced_type = [&](const char* name, const char* label, int n) {
        return SwitchedFields::ListUse{
            .name = name, .label = label, .record = type(n), .enabled = false};
    };
    const auto source = [&](const char* name, const char* label, int n) {
        return SwitchedFields::ListUse{.name = name,
                                       .label = label,
                                       .record = operand(n),
                                       .entries = analog,
                                       .shown = is_source(n)};
    };
    const auto constant = [&](const char* name, const char* label, int n, Condition shown = true) {
        return SwitchedFields::NumberUse{name, label, Of_input(n, &MathsInput::constant),
                                         Of_input(n, &MathsInput::constant_dp), shown};
    };

    return SwitchedFields({
        {Function_between(first_arithmetic, last_arithmetic),
         {{"Combo11", "Input type a", type(1)},
          {"Combo12", "Input type b", type(2)},
          {"Combo13", "Input type c", type(3)},
          source("Combo3", "Input source", 1),
          source("Combo5", "Input Source", 2),
          source("Combo7", "Input Source", 3)},
         {constant("Text4", "Constant Value", 1, is_source(1, false)),
          constant("Text6", "Constant Value", 2, is_source(2, false)),
          constant("Text7", "Constant Value", 3, is_source(3, false))}},
        {Function_is(mass_flow_linear, mass_flow_root),
         {{"Combo3", "Input a source", operand(1), analog},
          {"Combo5", "Temp source", operand(2), analog},
          {"Combo10", "", Chosen_of(s.maths_operator, b, 1)},
          {"Combo7", "Pressure input source", operand(3), analog}},
         Mass_flow_numbers("Ref Temperature", "Ref Pressure")},
        {Function_is(humidity),
         {forced_type("Combo11", "Wet bulb type", 1),
          forced_type("Combo12", "Dry bulb type", 2),
          {"Combo3", "Wet bulb source", operand(1), analog},
          {"Combo5", "Dry bulb source", operand(2), analog}}},
        {Function_is(f_value),
         {{"Combo3", "Temp i/p source", operand(1), analog},
          {"Combo9", "Start source", Chosen_of(s.tw420_maths_f_value_start_source, b), digital},
          {"Combo8", "End source", Chosen_of(s.tw420_maths_f_value_stop_source, b), digital}},
         {constant("Text6", "Target Temp", 2), constant("Text7", "Z Factor", 3)}},
    });
}

}  // namespace quillon
