#include "controller/advanced/custom_sources_rules.h"
#include "support/window_bench.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr int relay = 2;
constexpr int valve_with_feedback = 4;
constexpr int valve_without_feedback = 5;
constexpr int relay_relay = 6;
constexpr int cascade_remote = 12;

/// The rows of the dialog, from 1, that are in use.
std::vector<int> Rows_in_use(ControllerStore& store, int template_code, int output_type) {
    store.template_application.value = template_code;
    store.control_output_type.value = output_type;
    std::vector<int> rows;
    for (int row = 1; row <= custom_source_count; ++row) {
        if (Custom_source_applies(store, static_cast<CustomSource>(row - 1)))
            rows.push_back(row);
    }
    return rows;
}

TEST(CustomSourcesRules, TheTemplateAndOutputTypeChooseTheRowsInUse) {
    Bench bench("Q730");
    ControllerStore& store = bench.workspace.controller_store();
    for (const auto& [template_code, output_type, rows] : {
             std::tuple{13, relay, std::vector{9, 10, 11, 13, 14, 16}},
             {cascade_remote, relay, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
             {18, relay, {3, 4, 5, 6, 7, 8, 9, 11}},
             {19, relay_relay, {3, 4, 5, 6, 7, 8, 9, 11, 12}},
             {1, valve_with_feedback, {9, 11, 15}},
             {1, valve_without_feedback, {9, 11, 15}},
             {0, 0, {9, 11}},
         }) {
        EXPECT_THAT(Rows_in_use(store, template_code, output_type), ElementsAreArray(rows))
            << "template " << template_code << ", output type " << output_type;
    }
}

TEST(CustomSourcesPage, OpensFromTheTemplatesPageEditsEachSourceAndClosesOnOk) {
    WindowBench bench("Q860");
    bench.Value("customised template") = 1;
    // Turning to the Templates page is a change of its own.
    const auto open = [&] {
        const User templates = bench.Open("Form49");
        bench.workspace.Set_changes_made(false);
        templates.Click("Command3D4");
        return User(bench.window.page_area().Window_named("Form59")->page());
    };
    const auto rows_changed_by_picking = [&](const User& page, const QString& list) {
        const QByteArray before = bench.File_bytes();
        auto& box = page.Find<QComboBox>(list);
        Pick_entry(box, (box.currentIndex() + 1) % box.count());
        return Rows_that_differ(bench.workspace.configuration(), before, bench.File_bytes());
    };

    const std::vector<std::tuple<int, int, std::vector<std::pair<int, const char*>>>> settings{
        {cascade_remote,
         relay_relay,
         {{1, "remote setpoint 1 source"},
          {2, "cascade setpoint source"},
          {3, "ratio 1 source"},
          {4, "ratio 2 source"},
          {5, "bias 1 source"},
          {6, "bias 2 source"},
          {7, "ratio/bias block 1 source"},
          {8, "ratio/bias block 2 source"},
          {9, "process variable 1 source"},
          {10, "process variable 2 source"},
          {11, "control output 1 source"},
          {12, "control output 2 source"}}},
        {13,
         valve_with_feedback,
         {{13, "feed forward input source"},
          {14, "feed forward disturbance variable"},
          {15, "position feedback source"},
          {16, "feed forward type"}}},
    };
    for (const auto& [template_code, output_type, lists] : settings) {
        bench.Value("template application") = template_code;
        bench.Value("control output type") = output_type;
        const User page = open();
        EXPECT_FALSE(bench.workspace.changes_made());
        for (const auto& [list, row] : lists) {
            EXPECT_THAT(rows_changed_by_picking(page, QString("Combo%1").arg(list)),
                        ElementsAre(row));
        }
        EXPECT_TRUE(bench.workspace.changes_made());
        page.Click("Command3D1");
        Settle();
        EXPECT_EQ(bench.window.page_area().Window_named("Form59"), nullptr);
    }
    EXPECT_THAT(bench.responder.Take_messages(), IsEmpty());
}

TEST(CustomSourcesPage, TheQ740HasNoFeedforwardAndReadOnlyModeLocksEveryList) {
    for (const Access access : {Access::full, Access::read_only}) {
        WindowBench bench("Q740", access);
        bench.Value("template application") = 18;
        const User page = bench.Open("Form59");
        for (const char* list : {"Combo13", "Combo14", "Combo16"})
            EXPECT_FALSE(page.Is_shown(list)) << list;
        EXPECT_TRUE(page.Is_shown("Combo15"));
        EXPECT_EQ(page.Is_enabled("Combo3"), access == Access::full);
        EXPECT_EQ(page.Is_enabled("Combo9") && page.Is_enabled("Combo11"), access == Access::full);
        EXPECT_FALSE(page.Is_enabled("Combo1"));
    }
}

TEST(CustomSourcesPage, ThePositionFeedbackStandsApartBelowTheSetPoints) {
    WindowBench bench("Q860");
    const User page = bench.Open("Form59");
    const auto place = [&](const char* name) {
        const QWidget& widget = page.Find(name);
        return QRect(widget.mapTo(&page.window(), QPoint()), widget.size());
    };
    const int pitch = place("Combo2").top() - place("Combo1").top();
    EXPECT_EQ(place("Combo14").top(), place("Combo2").top()) << "the lines before it are level";
    EXPECT_GT(place("Combo15").top() - place("Combo2").top(), pitch) << "a line apart";
    EXPECT_GT(place("Combo15").top(), place("Combo16").top()) << "below the feedforward type";
}

}  // namespace
}  // namespace quillon
