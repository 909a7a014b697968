#include "controller/advanced/output_assignment_page.h"

#include "controller/advanced/output_assignment_rules.h"
#include "controller/basic/template_rules.h"
#include "core/ui/kit.h"
#include "store/controller_places.h"
#include "store/workspace.h"

namespace quillon {
namespace {

struct OutputNames {
    const char* type;
    const char* source;
    const char* polarity;
    const char* high;  ///< Where a digital output shows its polarity.
    const char* low;
    const char* range_high;
    const char* range_low;
};

constexpr OutputNames output_names[] = {
    {"Combo6", "Combo8", "Combo9", "Text1", "Text2", "Text3", "Text4"},
    {"Combo7", "Combo1", "Combo5", "Text5", "Text6", "Text7", "Text8"},
};

struct RelayNames {
    const char* source;
    const char* polarity;
};

constexpr RelayNames relay_names[] = {
    {"Combo2", "Combo4"}, {"Combo3", "Combo12"}, {"Combo11", "Combo13"}, {"Combo10", "Combo14"}};

constexpr int milliamp_places = 1;

}  // namespace

OutputAssignmentPage::OutputAssignmentPage(Workspace& workspace)
    : Page(workspace, "Form65", "Output Assignment") {
    auto& s = workspace.controller_store();
    const Model& model = workspace.model();

    Close_on_ok();
    Only_commits_mark_change();
    Before_refresh([&s] { Hold_control_outputs(s); });

    const auto relay_row = [&](int n) {
        const RelayNames names = relay_names[n - 1];
        const Condition fitted = [&s, n] { return n <= 2 || Relays_3_and_4_fitted(s); };
        return Row{List(names.source, s.relay[n].assignment)
                       .Label(QString("Relay %1 source").arg(n))
                       .Enabled_when(fitted),
                   List(names.polarity, s.relay[n].polarity)
                       .Label(QString("Relay %1 polarity").arg(n))
                       .Enabled_when(fitted)
                       .Applies_when([&s, n] { return Relay_polarity_applies(s, n); })};
    };

    // Each output's type on a line of its own, then its source, what it sends and its range,
    // output 2 below output 1.
    const auto output_rows = [&](int n) -> Elements {
        const OutputNames names = output_names[n - 1];
        ControllerStore::Output& output = s.output[n];
        const Condition fitted = [&s, n] { return Output_fitted(s, n); };
        const auto digital = [&s, &model, n] { return Output_is_digital(s, model, n); };
        const auto analog = [digital] { return !digital(); };
        const auto source_label = [digital, n] {
            return QString(digital() ? "Digital %1 source" : "Analog %1 source").arg(n);
        };
        const auto range_places = [&s, &output] {
            return Follow_source_decimal_places(s, output.analog_source);
        };
        const auto range_applies = [&s, n] { return Output_range_applies(s, n); };

        return {
            Row{List(names.source,
                     [&s, &model, n]() -> EnumParam& { return Output_source(s, model, n); })
                    .Mapped([&s, &model, n] { return Output_source_offsets(s, model, n); })
                    .Label(source_label)
                    .Enabled_when(fitted),
                Cell{List(names.polarity, output.digital_polarity)
                         .Mapped([&s, n] { return Output_polarity_offsets(s, n); })
                         .Label(QString("Digital %1 polarity").arg(n))
                         .Shown_when(digital),
                     Number(names.high, output.electrical_high)
                         .Label(QString("Output %1 mA high").arg(n))
                         .Places(milliamp_places)
                         .Enabled_when(fitted)
                         .Shown_when(analog)},
                Number(names.low, output.electrical_low)
                    .Label("mA low")
                    .Places(milliamp_places)
                    .Enabled_when(fitted)
                    .Shown_when(analog)},
            Row{Note().Shown_when(analog),
                Number(names.range_high, output.rtx_high)
                    .Label(QString("Output %1 eng high").arg(n))
                    .Places(range_places)
                    .Enabled_when(range_applies)
                    .Shown_when(analog),
                Number(names.range_low, output.rtx_low)
                    .Label("Eng low")
                    .Places(range_places)
                    .Enabled_when(range_applies)
                    .Shown_when(analog)},
        };
    };
    const auto type_row = [&](int n) {
        return Row{List(output_names[n - 1].type, s.output[n].type)
                       .Label(QString("Ana/dig %1 output type").arg(n))
                       .Enabled_when([&s, n] { return Output_fitted(s, n); })
                       .Shown_when([&model, n] { return n == 1 || model.Is(ModelIndex::q860); })};
    };

    Lay_out(Rows{
        Group{"Relay assignment", Table{For_each(1, s.relay.count, relay_row)}},
        Group{"Output assignment", Table{For_each(1, 2, type_row), output_rows(1), output_rows(2)},
              Ok_button()},
    });
}

}  // namespace quillon
