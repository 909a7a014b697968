#include "recorder/hardware/modules_page.h"

#include "core/ui/kit.h"
#include "recorder/hardware/hardware_rules.h"
#include "store/workspace.h"

namespace quillon {

OptionModulesPage::OptionModulesPage(Workspace& workspace)
    : Page(workspace, workspace.model().Is(ModelIndex::tw420) ? "Form85" : "Form33",
           "Option Modules"),
      store_(workspace.recorder_store()),
      model_(workspace.model()),
      position_(Option_positions(model_).front()) {
    Choices positions;
    for (const char letter : Option_positions(model_))
        positions.push_back({letter, QString("module position %1").arg(QChar(letter).toUpper())});
    const auto notice = [this] { return Module().Notice(); };

    Name_ok_button("Command3D1", Verbatim("Ok"));
    Lay_out(Rows{
        Group{"", Selector("Combo1", Verbatim("Select Option Module"), position_, positions)},
        Group{"", Note(notice).Named("Panel3D3")}.Shown_when([=] { return !notice().isEmpty(); }),
        model_.Is(ModelIndex::tw420) ? Tw420_editors() : Tw630_editors(),
    });
}

FittedModule OptionModulesPage::Module() const {
    return {store_, model_, static_cast<char>(position_), current_digital_output_.value};
}

Elements OptionModulesPage::Tw630_editors() {
    return {
        Group{"",
              Number("Text10", current_digital_output_)
                  .Selects()
                  .Without_trailing_point()
                  .Max_length(1)
                  .With_bar("HScroll1")
                  .Paging_by(1),
              Editor("Combo14"), Editor("Combo15")}
            .Shown_when([this] { return Module().Selects_digital_output(); }),
        Columns{Frame_of({"Combo2", "Combo3", "Text1", "Combo4", "Text2", "Combo5", "Text3",
                          "Combo6", "Text4", "Combo7", "Text5"}),
                Frame_of({"Combo8", "Combo9", "Combo10", "Text6", "Combo11", "Text7", "Combo12",
                          "Text8", "Combo13", "Text9"})},
    };
}

Elements OptionModulesPage::Tw420_editors() {
    return {
        Frame_of({"Combo2", "Combo8", "Text1", "Text2"}),
        Frame_of({"Combo3", "Combo9", "Text3", "Text4"}),
        Frame_of({"Combo4", "Combo10", "Text5", "Text6"}),
        Frame_of({"Combo5", "Combo6", "Combo7", "Combo11", "Text7"}),
    };
}

Group OptionModulesPage::Frame_of(const QStringList& editors) {
    Group frame("");
    for (const QString& name : editors)
        frame.Add(Editor(name));
    return frame.Shown_when([this, editors] {
        return std::ranges::any_of(editors, [this](auto& name) { return Module().Uses(name); });
    });
}

Element OptionModulesPage::Editor(const QString& name) {
    const auto caption = [this, name] { return Module().Caption_of(name); };
    const auto is_used = [this, name] { return Module().Uses(name); };

    if (name.startsWith("Combo")) {
        return List(name, [this, name]() -> EnumParam& { return Module().Choice_of(name); })
            .Mapped([this, name] { return Module().Offsets_of(name); })
            .Label(caption)
            .Shown_when(is_used);
    }
    return Number(name, [this, name]() -> NumParam& { return Module().Number_of(name); })
        .Places([this, name] { return Module().Places_of(name); })
        .Max_length(name == "Text4" ? 0 : 6)
        .Label(caption)
        .Shown_when(is_used)
        .Enabled_when([this, name] { return Module().Number_is_enabled(name); });
}

}  // namespace quillon
