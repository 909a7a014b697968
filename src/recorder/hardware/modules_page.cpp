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

    Name_ok_button("Command3D1", Verbatim("Ok"));
    Lay_out(Rows{
        Group{"", Selector("Combo1", Verbatim("Select Option Module"), position_, positions)},
        // One frame serves every module, standing empty for one that has nothing to show.
        Group{"", model_.Is(ModelIndex::tw420) ? Tw420_fields() : Tw630_fields(), Ok_button()},
    });
}

FittedModule OptionModulesPage::Module() const {
    return {store_, model_, static_cast<char>(position_), current_digital_output_.value};
}

Element OptionModulesPage::Notice() {
    const auto notice = [this] { return Module().Notice(); };
    return Note(notice).Named("Panel3D3").Over_labels().Shown_when([=] {
        return !notice().isEmpty();
    });
}

// Sources on the left, polarities on the right; an output module's digital output above them.
Table OptionModulesPage::Tw630_fields() {
    const auto selects_output = [this] { return Module().Selects_digital_output(); };
    const auto either = [this](const char* first, const char* second) {
        return Cell{Editor(first), Editor(second)};
    };
    return Table{
        Row{Number("Text10", current_digital_output_)
                .Selects()
                .Without_trailing_point()
                .Max_length(1)
                .With_bar("HScroll1")
                .Paging_by(1)
                .Shown_when(selects_output),
            Editor("Combo14")},
        Row{Cell{}, Editor("Combo15")},
        Row{Cell{Notice(), Editor("Combo2")}, Editor("Combo8")},
        Row{either("Combo3", "Text1"), Editor("Combo9")},
        Row{either("Combo4", "Text2"), either("Combo10", "Text6")},
        Row{either("Combo5", "Text3"), either("Combo11", "Text7")},
        Row{either("Combo6", "Text4"), either("Combo12", "Text8")},
        Row{either("Combo7", "Text5"), either("Combo13", "Text9")},
    };
}

// Each output's source on the left; on the right its polarity, or its current range.
Table OptionModulesPage::Tw420_fields() {
    const auto either = [this](const char* first, const char* second) {
        return Cell{Editor(first), Editor(second)};
    };
    return Table{
        Row{Cell{Notice(), Editor("Combo2")}, either("Combo8", "Text1")},
        Row{Cell{}, Editor("Text2")},
        Row{Editor("Combo3"), either("Combo9", "Text3")},
        Row{Cell{}, Editor("Text4")},
        Row{Editor("Combo4"), either("Combo10", "Text5")},
        Row{Cell{}, Editor("Text6")},
        // The serial module's settings, one below the other.
        Row{Editor("Combo5")},
        Row{Editor("Combo6")},
        Row{Editor("Combo7")},
        Row{Editor("Combo11")},
        Row{Editor("Text7")},
    };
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
