#include "controller/basic/template_rules.h"

#include "support/bench.h"

namespace quillon {
namespace {

using Codes = std::vector<int>;
using Values = QMap<QString, int>;
using testing::IsEmpty;

constexpr int kept = -1;

class TemplateRules : public testing::Test {
protected:
    /// Marks every record as `kept`, so that whatever a rule writes stands out.
    void Start_with(int control_template, int output_type) {
        for (const Parameter& parameter : bench.workspace.configuration().parameters())
            parameter.number()->value = kept;
        store.template_application.value = control_template;
        store.control_output_type.value = output_type;
    }

    Values Written() const {
        Values values;
        for (const Parameter& parameter : bench.workspace.configuration().parameters()) {
            const Param& record = *parameter.number();
            if (record.value != kept)
                values[record.name] = record.value;
        }
        return values;
    }

    Codes Values_of(const QStringList& names) const {
        Codes values;
        for (const QString& name : names)
            values.push_back(bench.Value(name));
        return values;
    }

    Codes Numbered_values(const QString& pattern, int count) const {
        QStringList names;
        for (int number = 1; number <= count; ++number)
            names << pattern.arg(number);
        return Values_of(names);
    }

    Codes Relays() const { return Numbered_values("relay %1 assignment", 4); }
    Codes Control_outputs() const { return Numbered_values("control output %1 source", 3); }
    Codes Actions() const { return Values_of({"control action", "slave control action"}); }

    Codes Output(int number) const {
        const ControllerStore::Output& output = store.output[number];
        return {output.type.value, output.digital_source.value, output.analog_source.value,
                output.rtx_high.value, output.rtx_low.value};
    }

    template <typename Predicate>
    Codes Templates_where(Predicate holds) {
        Codes templates;
        for (int code = 0; code <= 19; ++code) {
            store.template_application.value = code;
            if (holds())
                templates.push_back(code);
        }
        return templates;
    }

    Bench bench{"Q860"};
    ControllerStore& store = bench.workspace.configuration().controller_store();
    const Model& q860 = Model_named("Q860");
    const Model& q730 = Model_named("Q730");
    const Model& q740 = Model_named("Q740");
};

TEST_F(TemplateRules, TemplatesDependOnModelVariantAndBoard) {
    store.option_board_type.value = 3;
    EXPECT_EQ(Build_template_list(store, q860), (Codes{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 14, 16}));

    store.advanced_configuration = false;
    EXPECT_EQ(Build_template_list(store, q730), (Codes{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Build_template_list(store, q740), (Codes{18, 19}));

    Force_variant_and_option_board(store);
    EXPECT_EQ(store.option_board_type.value, 4);
    EXPECT_EQ(Build_template_list(store, q860),
              (Codes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
}

TEST_F(TemplateRules, OutputTypesDependOnTemplateBoardAndModel) {
    const struct {
        Codes templates, without_board, on_q730, on_q860;
    } cases[] = {
        {{1, 2, 11, 14, 18, 19},
         {0, 1, 2, 3, 5, 6, 7, 8, 10},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 12},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {{3, 4, 5, 6, 16, 17}, {1}, {1}, {1}},
        {{7, 8}, {0, 1}, {0, 1}, {0, 1}},
        {{9},
         {0, 1, 2, 3, 6, 7, 8, 10},
         {0, 1, 2, 3, 4, 6, 7, 8, 10, 12},
         {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12}},
        {{10, 13},
         {0, 1, 2, 3, 6, 7, 8, 10},
         {0, 1, 2, 3, 6, 7, 8, 10, 12},
         {0, 1, 2, 3, 6, 7, 8, 9, 10, 11, 12}},
        {{12, 15},
         {0, 1, 2, 3, 5, 6, 7, 8, 10},
         {0, 1, 2, 3, 5, 6, 7, 8, 10, 12},
         {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12}},
        {{0, 20}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        for (const int control_template : c.templates) {
            SCOPED_TRACE(control_template);
            store.template_application.value = control_template;
            store.option_board_type.value = 1;
            EXPECT_EQ(Build_output_type_list(store, q860), c.without_board);
            store.option_board_type.value = 2;
            EXPECT_EQ(Build_output_type_list(store, q730), c.on_q730);
            EXPECT_EQ(Build_output_type_list(store, q860), c.on_q860);
        }
    }
}

TEST_F(TemplateRules, ATemplateWithoutOutputTypesLeavesTheLastOnesOffered) {
    store.template_application.value = 0;
    EXPECT_THAT(Offer_output_types(store, q860), testing::IsEmpty());

    store.template_application.value = 9;
    const Codes for_feedforward = Build_output_type_list(store, q860);
    EXPECT_EQ(Offer_output_types(store, q860), for_feedforward);
    for (const int outside : {0, 20}) {
        store.template_application.value = outside;
        EXPECT_EQ(Offer_output_types(store, q860), for_feedforward) << outside;
    }
}

TEST_F(TemplateRules, ActionsDependOnOutputTypeAndTemplate) {
    const Codes single{0, 1};
    const Codes paired{2, 3, 4, 5};
    store.control_output_type.value = 5;
    EXPECT_EQ(Build_control_action_list(store), single);
    EXPECT_EQ(Build_slave_action_list(store), single);

    store.control_output_type.value = 6;
    EXPECT_EQ(Build_control_action_list(store), paired);
    EXPECT_EQ(Build_slave_action_list(store), paired);
    EXPECT_EQ(Templates_where([&] { return Build_control_action_list(store) == single; }),
              (Codes{11, 12, 13}));

    EXPECT_EQ(Templates_where([&] { return !Control_action_applies(store, true); }),
              (Codes{3, 4, 7, 8, 16, 17}));
    EXPECT_EQ(Templates_where([&] { return !Control_action_applies(store, false); }),
              (Codes{3, 4, 7, 8, 11, 12, 13, 16, 17}));
    EXPECT_EQ(Templates_where([&] { return Has_slave_loop(store); }), (Codes{11, 12, 13, 19}));
}

TEST_F(TemplateRules, ATemplateWritesItsOwnWiringAndNothingElse) {
    const QString pv_2 = "process variable 2 source", manual = "auto/manual selection source";
    const QString block_1 = "ratio/bias block 1 source", block_2 = "ratio/bias block 2 source";
    const QString remote = "remote setpoint 1 source", cascade = "cascade setpoint source";
    const QString mode_1 = "setpoint 1 mode config", mode_2 = "setpoint 2 mode config";
    const QString switch_1 = "local/remote 1 switch function";
    const QString switch_2 = "local/remote 2 switch function";
    const QString backup = "analog backup selection source", master = "analog backup master source";
    const QString forward = "feed forward input source";
    const QString disturbance = "feed forward disturbance variable";
    const QString alarm = "alarm 1 type", ratio_2 = "ratio 2 source";

    const struct {
        Codes templates;
        int control_output;
        Codes relays;
        Values wiring;
    } cases[] = {
        // clang-format off
        {{1, 18},  26, {5, 6, 7, 8},  {{mode_1, 0}}},
        {{2},      26, {5, 6, 7, 8},  {{block_1, 8}, {remote, 28}, {switch_1, 1}, {mode_1, 1}}},
        {{3},       4, {25, 5, 6, 7}, {{pv_2, 8}, {manual, 5}, {alarm, 10}}},
        {{4},       4, {25, 5, 6, 7}, {{pv_2, 8}, {manual, 21}}},
        {{5},      26, {27, 5, 6, 7}, {{mode_1, 0}, {backup, 5}, {master, 8}, {alarm, 10}}},
        {{6},      26, {27, 5, 6, 7}, {{mode_1, 0}, {backup, 21}, {master, 8}}},
        {{7},       0, {5, 6, 7, 8},  {}},
        {{8},       0, {5, 6, 7, 8},  {{pv_2, 8}}},
        {{9},      30, {5, 6, 7, 8},  {{forward, 26}, {disturbance, 8}, {mode_1, 0}}},
        {{10},     30, {5, 6, 7, 8},  {{block_1, 9}, {remote, 28}, {forward, 26}, {disturbance, 8},
                                       {mode_1, 1}, {switch_1, 1}}},
        {{11, 19}, 27, {5, 6, 7, 8},  {{pv_2, 8}, {cascade, 29}, {block_2, 26}, {mode_1, 0},
                                       {mode_2, 1}, {switch_2, 1}}},
        {{12},     27, {5, 6, 7, 8},  {{pv_2, 8}, {remote, 28}, {block_1, 9}, {cascade, 29},
                                       {block_2, 26}, {switch_1, 1}, {mode_2, 1}, {switch_2, 1}}},
        {{13},     27, {5, 6, 7, 8},  {{pv_2, 8}, {block_2, 26}, {forward, 29}, {disturbance, 9},
                                       {cascade, 30}, {mode_1, 0}, {mode_2, 1}, {switch_2, 1}}},
        {{14},     26, {5, 6, 7, 8},  {{remote, 28}, {block_1, 8}}},
        {{15},     26, {5, 6, 7, 8},  {{remote, 28}, {block_1, 8}, {switch_1, 1}, {ratio_2, 9}}},
        {{16},     28, {5, 6, 7, 8},  {{block_1, 8}}},
        {{17},     28, {5, 6, 7, 8},  {{block_1, 8}, {switch_1, 1}, {ratio_2, 9}}},
        // clang-format on
    };
    for (const auto& c : cases) {
        for (const int control_template : c.templates) {
            SCOPED_TRACE(control_template);
            Start_with(control_template, 1);
            Apply_output_type_defaults(store);
            Values expected = Written();
            expected.insert({{"process variable 1 source", 7}, {pv_2, 0}, {manual, 0}});
            expected.insert(c.wiring);

            Start_with(control_template, 7);
            Apply_template_defaults(store);
            EXPECT_EQ(Written().toStdMap(), expected.toStdMap());
            EXPECT_EQ(Control_outputs(), (Codes{c.control_output, 0, 0}));
            EXPECT_EQ(Relays(), c.relays);
        }
    }

    Start_with(0, 7);
    Apply_template_defaults(store);
    EXPECT_EQ(Written().size(), 2);
}

TEST_F(TemplateRules, AnOutputTypeAssignsRelaysOutputsAndActions) {
    const auto analog = [](int source) { return Codes{0, 0, source, kept, kept}; };
    const auto percent = [](int source) { return Codes{0, 0, source, 1000, 0}; };
    const auto digital = [](int source) { return Codes{1, source, 0, kept, kept}; };
    const struct {
        int type;
        Codes relays, output_1, output_2, control_outputs;
    } cases[] = {
        {0, {5, 6, 7, 8}, analog(3), analog(4), {kept, kept, kept}},
        {1, {5, 6, 7, 8}, percent(1), analog(3), {26, 0, 0}},
        {2, {1, 5, 6, 7}, analog(3), analog(10), {26, 0, 0}},
        {3, {5, 6, 7, 8}, digital(1), analog(3), {26, 0, 0}},
        {4, {3, 4, 5, 6}, analog(3), analog(10), {0, 0, 26}},
        {5, {3, 4, 5, 6}, analog(3), analog(10), {kept, kept, kept}},
        {6, {1, 2, 5, 6}, analog(3), analog(10), {36, 37, 0}},
        {7, {1, 5, 6, 7}, digital(2), analog(3), {36, 37, 0}},
        {8, {2, 5, 6, 7}, digital(1), analog(3), {36, 37, 0}},
        {9, {5, 6, 7, 8}, digital(1), digital(2), {36, 37, 0}},
        {10, {2, 5, 6, 7}, percent(1), analog(3), {36, 37, 0}},
        {11, {5, 6, 7, 8}, percent(1), digital(2), {36, 37, 0}},
        {12, {5, 6, 7, 8}, percent(1), percent(2), {36, 37, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Start_with(1, c.type);
        Apply_output_type_defaults(store);
        EXPECT_EQ(Relays(), c.relays);
        EXPECT_EQ(Output(1), c.output_1);
        EXPECT_EQ(Output(2), c.output_2);
        EXPECT_EQ(Control_outputs(), c.control_outputs);
        EXPECT_EQ(Actions(), (c.type < 6 ? Codes{0, 0} : Codes{2, kept}));
        EXPECT_EQ(bench.Value("position feedback source"), c.type == 4 ? 9 : kept);
    }

    Start_with(12, 6);
    Apply_output_type_defaults(store);
    EXPECT_EQ(Actions(), (Codes{kept, 2}));
    EXPECT_EQ(bench.Value("heat/cool source"), 27);
}

TEST_F(TemplateRules, AValveIsDrivenByTheLoopOutput) {
    const std::pair<int, Codes> cases[] = {
        {26, {1, 2, 5, 6, 14, 15, 18}}, {27, {11, 12, 19}}, {30, {9, 10, 13}}};
    store.control_output_type.value = 4;
    for (const auto& c : cases) {
        const auto drives_the_valve = [&] {
            Apply_output_type_defaults(store);
            return Control_outputs() == Codes{0, 0, c.first};
        };
        EXPECT_EQ(Templates_where(drives_the_valve), c.second);
    }
}

TEST_F(TemplateRules, APickedActionRewiresHeatingAndCooling) {
    const auto master = Apply_control_action;
    const auto slave = Apply_slave_control_action;
    const struct {
        void (*pick)(ControllerStore&);
        int control_template, output_type, action, slave_action, heat_cool_source;
        Codes control_outputs;
    } cases[] = {
        {master, 2, 7, 3, 2, 39, {0, 0, 26}},
        {master, 9, 6, 4, 3, 30, {36, 37, 0}},
        {slave, 19, 6, 2, 5, 39, {0, 0, 27}},
        {master, 7, 6, 2, 2, kept, {0, 0, 0}},
        {master, 2, 5, 3, 2, kept, {kept, kept, kept}},
        {master, 2, 6, 1, 2, kept, {kept, kept, kept}},
        {slave, 2, 6, 2, 3, kept, {kept, kept, kept}},
        {slave, 13, 6, 2, 2, kept, {kept, kept, kept}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Start_with(c.control_template, c.output_type);
        store.control_action.value = c.action;
        store.slave_control_action.value = c.slave_action;
        c.pick(store);
        EXPECT_EQ(bench.Value("heat/cool source"), c.heat_cool_source);
        EXPECT_EQ(Control_outputs(), c.control_outputs);
    }
}

TEST(TemplateDefaults, StandardConfigurationsHoldThemAndLimitsAdmitThemAll) {
    for (const char* designation : {"Q860", "Q730", "Q740"}) {
        SCOPED_TRACE(designation);
        Bench bench(designation);
        Configuration& configuration = bench.workspace.configuration();
        ControllerStore& store = configuration.controller_store();
        const auto rows_changed_since = [&](const QByteArray& bytes) {
            return Rows_that_differ(configuration, bench.File_bytes(), bytes);
        };

        const QByteArray standard = bench.File_bytes();
        Force_variant_and_option_board(store);
        Apply_template_defaults(store);
        EXPECT_THAT(rows_changed_since(standard), IsEmpty());

        for (const int control_template : Build_template_list(store, configuration.model())) {
            store.template_application.value = control_template;
            Apply_template_defaults(store);
            for (const int type : Build_output_type_list(store, configuration.model())) {
                store.control_output_type.value = type;
                Apply_output_type_defaults(store);
                const QByteArray saved = bench.File_bytes();
                configuration.Load_file_bytes(saved);
                EXPECT_THAT(rows_changed_since(saved), IsEmpty());
            }
        }
    }
}

}  // namespace
}  // namespace quillon
