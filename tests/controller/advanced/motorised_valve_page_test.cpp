#include "support/window_bench.h"

namespace quillon {
namespace {

constexpr int valve_with_feedback = 4;
constexpr int valve_without_feedback = 5;

TEST(MotorisedValvePage, WithFeedbackTheDeadbandIsTypedUpTo100PercentButKeptAsItWas) {
    WindowBench bench("Q860");
    bench.Value("control output type") = valve_with_feedback;
    bench.Value("motorised valve deadband") = 1500;
    const User page = bench.Open("Form66");
    EXPECT_EQ(page.Text("Text2"), "150.0");
    EXPECT_EQ(page.Find<QScrollBar>("HScroll2").maximum(), 1000);
    bench.Save_and_reopen();
    EXPECT_EQ(bench.Value("motorised valve deadband"), 1500);
    EXPECT_FALSE(bench.workspace.changes_made());

    page.Enter("Text2", "150");
    EXPECT_EQ(bench.Value("motorised valve deadband"), 1000);

    bench.Value("control output type") = valve_without_feedback;
    bench.Value("eng 1 dp") = 2;
    bench.Open("Form66");
    page.Enter("Text2", "15");
    EXPECT_EQ(bench.Value("motorised valve deadband"), 1500) << "in input 1's units";
    EXPECT_EQ(page.Find<QScrollBar>("HScroll2").maximum(), 9999);
}

TEST(MotorisedValvePage, TheControlOutputTypeDecidesWhichSettingsApply) {
    const struct {
        int output_type;
        bool travel_and_deadband;
        bool ratio_and_bias;
        const char* deadband;
    } cases[] = {
        {valve_with_feedback, true, true, "1.0"},
        {valve_without_feedback, true, false, "10."},
        {0, false, false, ""},
        {3, false, false, ""},
    };
    WindowBench bench("Q730");
    bench.Value("eng 1 dp") = 0;
    for (const auto& [output_type, travel_and_deadband, ratio_and_bias, deadband] : cases) {
        bench.Value("control output type") = output_type;
        const User page = bench.Open("Form66");
        EXPECT_EQ(page.Is_enabled("Text1") && page.Is_enabled("HScroll2"), travel_and_deadband);
        EXPECT_EQ(page.Is_enabled("Text3") && page.Is_enabled("HScroll4"), ratio_and_bias);
        EXPECT_EQ(page.Text("Text2"), deadband) << output_type;
        EXPECT_EQ(page.Text("Text3"), "1.00") << "a ratio that does not apply is still shown";
    }

    bench.Value("control output type") = valve_with_feedback;
    const User page = bench.Open("Form66");
    const std::tuple<const char*, const char*, int> entries[] = {
        {"Text1", "motorised valve travel time", 30},
        {"Text3", "motorised valve ratio", 125},
        {"Text4", "motorised valve bias", 25},
    };
    for (const auto& [box, record, raw] : entries) {
        page.Enter(box, box == QString("Text1") ? "30" : box == QString("Text3") ? "1.25" : "2.5");
        EXPECT_EQ(bench.Value(record), raw) << record;
    }
}

}  // namespace
}  // namespace quillon
