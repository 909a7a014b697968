#include "support/window_bench.h"

namespace quillon {
namespace {

/// How the process alarms page shows a time hysteresis once the user has done `work` on it.
struct TimeHysteresisShown {
    const char* model;
    const char* work_done;
    void (*work)(WindowBench& bench, const User& page);
    const char* expected;
};

void Choose_another_alarm_and_back(const User& page) {
    page.Pick("Combo1", 2);
    page.Pick("Combo1", 1);
}

// A refresh shows the time hysteresis plainly, then again through its point as it switches on
// the value fields of an alarm with a type and a source; that last show is the one that stands.
const TimeHysteresisShown shown[] = {
    {"BZ630", "nothing but bringing the page up", [](WindowBench&, const User&) {}, "30."},
    {"BX630", "nothing but bringing the page up", [](WindowBench&, const User&) {}, "30."},
    {"BZ630", "another alarm chosen and this one again",
     [](WindowBench&, const User& page) { Choose_another_alarm_and_back(page); }, "30."},
    {"BZ630", "typed, then another alarm chosen and this one again",
     [](WindowBench&, const User& page) {
         page.Enter("Text2", "5");
         Choose_another_alarm_and_back(page);
     },
     "5."},
    {"BX630", "its bar moved, then another alarm chosen and this one again",
     [](WindowBench&, const User& page) {
         page.Press("HScroll3", Qt::Key_Right);
         Choose_another_alarm_and_back(page);
     },
     "31."},
    {"BZ630", "typed, then the page brought up again",
     [](WindowBench& bench, const User& page) {
         page.Enter("Text2", "5");
         bench.Open("Form25");
         bench.Open("Form27");
     },
     "5."},
    {"BZ630", "the hysteresis typed",
     [](WindowBench&, const User& page) { page.Enter("Text4", "2"); }, "30."},
    {"BX630", "the alarm type picked",
     [](WindowBench&, const User& page) { page.Pick("Combo2", 2); }, "30."},
    {"BZ630", "the acknowledge type picked",
     [](WindowBench&, const User& page) { page.Pick("Combo4", 1); }, "30."},
};

TEST(RecorderProcessAlarms, EveryRefreshShowsTheTimeHysteresisOfAnAlarmAtWorkThroughItsPoint) {
    for (const TimeHysteresisShown& moment : shown) {
        SCOPED_TRACE(std::string(moment.model) + ", work done: " + moment.work_done);
        WindowBench bench(moment.model);
        bench.Value("paa type") = 1;
        bench.Value("paa source") = 1;
        bench.Value("paa time hysteresis") = 30;
        const User page = bench.Open("Form27");
        moment.work(bench, page);
        EXPECT_EQ(page.Text("Text2"), QString(moment.expected));
    }
}

}  // namespace
}  // namespace quillon
