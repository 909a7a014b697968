#include "recorder/hardware/hardware_rules.h"
#include "support/window_bench.h"

namespace quillon {
namespace {

using testing::ElementsAre;

TEST(RecorderHardware, ProductCodeSpellsTheStoredHardware) {
    const struct {
        const char* designation;
        int channels, isolation, card, chart;
        std::vector<int> modules;
        const char* code;
    } cases[] = {
        {"BZ630", 7, 1, 1, 0, {2, 3, 5}, "TW630A/24H/*M0/6HS/*1*"},
        {"BX630", 1, 0, 1, 0, {1, 0, 4}, "TW630B/06S/**0/30T/*1*"},
        {"BZ630", 8, 0, 0, 1, {5, 9, 0}, "TW630A/S/*00/0/*1*"},
        {"TW420A", 6, 0, 1, 1, {16, 0, 1, 2, 5, 4}, "TW426A/*D/60RASB/*2*"},
        {"TW420B", 3, 0, 0, 0, {13, 0, 3, 5, 16, 13}, "TW423B/*0/30C   /*1*"},
        {"TW420A", 7, 0, 0, 0, {12, 0, 0, 0, 0, 0}, "TW42A/*0/ 00000/*1*"},
    };
    for (const auto& [designation, channels, isolation, card, chart, modules, code] : cases) {
        const Model& model = Model_named(designation);
        const auto store = std::make_unique<RecorderStore>();
        store->channel_count_code.value = store->no_of_inputs.value = channels;
        store->input_isolation.value = isolation;
        store->memory_card_option.value = card;
        store->chart_type.value = chart;
        for (auto type = modules.begin(); const char position : Option_positions(model))
            store->Module_at(position).type.value = *type++;
        EXPECT_EQ(Product_code(*store, model), code);
    }
}

TEST(RecorderHardware, TheBz630OffersEverythingButSerialOutsideG) {
    WindowBench bench("BZ630");
    const User page = bench.Open("Form31");
    EXPECT_THAT(page.Codes("Combo4"), ElementsAre(0, 1, 2, 3, 4));

    page.Pick("Combo1", 7);
    page.Pick("Combo2", 1);
    page.Pick("Combo3", 2);
    page.Pick("Combo4", 3);
    page.Pick("Combo5", 5);
    page.Click("Check3D1");
    EXPECT_EQ(page.Text("Label1"), "TW630A/24H/*M0/6HS/*1*");
}

TEST(RecorderHardware, TheBasicModelsOfferLess) {
    {
        WindowBench bench("BX630");
        const User page = bench.Open("Form31");
        EXPECT_THAT(page.Codes("Combo1"), ElementsAre(0, 1, 2, 3));
        EXPECT_THAT(page.Codes("Combo3"), ElementsAre(0, 1, 2, 4));
        EXPECT_THAT(page.Codes("Combo5"), ElementsAre(0, 1, 2, 4, 5));
        EXPECT_FALSE(page.Is_shown("Combo2") || page.Is_shown("Check3D1"));
    }
    WindowBench bench("TW420B");
    const User page = bench.Open("Form71");
    EXPECT_THAT(page.Codes("Combo1"), ElementsAre(3, 6));
    EXPECT_FALSE(page.Is_shown("Check3D1"));
}

TEST(RecorderHardware, ATw420PositionIsEmptiedWithTheOneBeforeIt) {
    WindowBench bench("TW420A");
    bench.Value("module c option type") = 1;
    const User page = bench.Open("Form71");
    EXPECT_EQ(bench.Value("module c option type"), 0);
    EXPECT_FALSE(bench.workspace.changes_made());

    const std::tuple<const char*, int, const char*, const char*> cases[] = {
        {"Combo2", 5, "Combo3", "module c option type"},
        {"Combo2", 13, "Combo3", "module c option type"},
        {"Combo4", 0, "Combo5", "module e option type"},
        {"Combo6", 0, "Combo7", "module g option type"},
    };
    for (const auto& [before, unsuitable, list, row] : cases) {
        page.Pick(before, 4);
        page.Pick(list, 2);
        EXPECT_EQ(bench.Value(row), 2);
        page.Pick(before, unsuitable);
        EXPECT_EQ(bench.Value(row), 0);
        EXPECT_FALSE(page.Is_enabled(list));
    }
}

TEST(RecorderHardware, OkStartsTheModulesPageAfresh) {
    for (const auto& [designation, hardware, modules, first] :
         {std::tuple{"BX630", "Form31", "Form33", "module position E"},
          std::tuple{"TW420B", "Form71", "Form85", "module position B"}}) {
        WindowBench bench(designation);
        bench.Open(modules).Pick("Combo1", 'g');
        bench.Open(hardware).Click("Command3D1");
        EXPECT_EQ(bench.Open(modules).Text("Combo1"), first);
        EXPECT_FALSE(bench.workspace.changes_made());
    }
}

}  // namespace
}  // namespace quillon
