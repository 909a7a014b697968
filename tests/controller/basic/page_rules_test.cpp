#include "controller/basic/page_rules.h"

#include "support/bench.h"

namespace quillon {
namespace {

using Codes = std::vector<int>;

/// The codes from 0 to 19 in `record` for which the rule holds, with any template.
Codes Holds_for(EnumParam ControllerStore::*record, bool (*rule)(const ControllerStore&),
                int control_template = 0) {
    ControllerStore store;
    store.template_application.value = control_template;
    Codes codes;
    for (int code = 0; code <= 19; ++code) {
        (store.*record).value = code;
        if (rule(store))
            codes.push_back(code);
    }
    return codes;
}

TEST(ControllerPageRules, RowsFollowTheTemplateOutputTypeAndAction) {
    using S = ControllerStore;
    EXPECT_EQ(Holds_for(&S::template_application, Uses_ratio_and_bias),
              (Codes{2, 10, 12, 14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(Holds_for(&S::template_application, Uses_feedforward), (Codes{9, 10, 13}));
    EXPECT_EQ(Holds_for(&S::template_application, Ramp_soak_possible),
              (Codes{1, 2, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
    EXPECT_EQ(Holds_for(&S::control_output_type, Output_1_limit_applies),
              (Codes{6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(Holds_for(&S::control_action, Output_2_high_limit_applies), (Codes{2, 4}));
    EXPECT_EQ(Holds_for(&S::control_action, Output_2_low_limit_applies), (Codes{3, 5}));

    // A cascade's cool output limits follow the master's action too, never its slave's.
    for (const int cascade : {11, 12, 13, 19}) {
        EXPECT_EQ(Holds_for(&S::control_action, Output_2_high_limit_applies, cascade),
                  (Codes{2, 4}));
        EXPECT_EQ(Holds_for(&S::control_action, Output_2_low_limit_applies, cascade),
                  (Codes{3, 5}));
        EXPECT_EQ(Holds_for(&S::slave_control_action, Output_2_high_limit_applies, cascade),
                  Codes{});
        EXPECT_EQ(Holds_for(&S::slave_control_action, Output_2_low_limit_applies, cascade),
                  Codes{});
    }
}

TEST(ControllerPageRules, TheLocalRemoteKeyOffersWhatTheTemplateHas) {
    const std::pair<Codes, Codes> cases[] = {
        {{1, 9, 18}, {0, 2, 3, 4}},
        {{2, 5, 6, 10}, {0, 1, 2, 3, 4}},
        {{11, 13, 19}, {0, 2, 3, 4, 5, 6, 7, 8}},
        {{12}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {{15, 17}, {0, 1}},
        {{3, 4, 7, 8, 14, 16}, {0}},
        {{0, 20}, {}},
    };
    ControllerStore store;
    for (const auto& [templates, functions] : cases) {
        for (const int chosen : templates) {
            store.template_application.value = chosen;
            EXPECT_EQ(Build_loc_rem_key_map(store), functions) << "template " << chosen;
        }
    }
}

}  // namespace
}  // namespace quillon
