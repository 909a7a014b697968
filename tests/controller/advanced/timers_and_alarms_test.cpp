#include <QGroupBox>
#include <QLabel>

#include "support/window_bench.h"

namespace quillon {
namespace {

using testing::ElementsAre;

TEST(ControllerTimersAndAlarms, EachFieldEditsItsOwnRowAndNoOther) {
    WindowBench bench("Q860");
    for (const auto& [form, field, row] : {
             std::tuple{"Form60", "Combo1", "delay timer 1 source"},
             {"Form60", "Text1", "delay timer 1 time delay"},
             {"Form60", "Text2", "delay timer 1 duration"},
             {"Form60", "Combo2", "delay timer 2 source"},
             {"Form60", "Text3", "delay timer 2 time delay"},
             {"Form60", "Text4", "delay timer 2 duration"},
             {"Form61", "Check3D1", "real time alarm 1 sunday enable"},
             {"Form61", "Check3D7", "real time alarm 1 saturday enable"},
             {"Form61", "Check3D14", "real time alarm 2 sunday enable"},
             {"Form61", "Check3D9", "real time alarm 2 friday enable"},
             {"Form61", "Check3D8", "real time alarm 2 saturday enable"},
         }) {
        const User page = bench.Open(form);
        EXPECT_THAT(bench.Rows_changed_by([&] { page.Alter(field); }), ElementsAre(row)) << field;
    }

    const User page = bench.Open("Form61");
    for (const auto& [box, alarm, kind] : {
             std::tuple{"Text1", 1, "on"},
             {"Text2", 1, "duration"},
             {"Text3", 2, "on"},
             {"Text4", 2, "duration"},
         }) {
        const QString row = QString("real time alarm %1 %2 ").arg(alarm).arg(kind);
        EXPECT_THAT(bench.Rows_changed_by([&] { page.Enter(box, "07:30"); }),
                    ElementsAre(row + "hours", row + "mins"));
        EXPECT_EQ(page.Text(box), "07:30");
    }
}

TEST(ControllerDelayTimersPage, BothTimersShareOneFrameAndEachTimeHasItsUnit) {
    WindowBench bench("Q740");
    const User page = bench.Open("Form60");
    const auto frame_of = [&](const char* field) {
        QWidget* widget = &page.Find(field);
        while (widget && !qobject_cast<QGroupBox*>(widget))
            widget = widget->parentWidget();
        return widget;
    };
    for (const char* field : {"Combo1", "Text1", "Text2", "Combo2", "Text3", "Text4"})
        EXPECT_EQ(frame_of(field), frame_of("Combo1")) << field;
    int units = 0;
    for (const QLabel* label : page.window().findChildren<QLabel*>())
        units += label->isVisible() && label->text() == "Seconds";
    EXPECT_EQ(units, 4);
}

TEST(ControllerRealTimeAlarmsPage, OnTimesTakeStarsAndDurationsDoNot) {
    WindowBench bench("Q730");
    const User page = bench.Open("Form61");
    page.Enter("Text3", "7.30");
    EXPECT_EQ(bench.Value("real time alarm 2 on hours"), 7);
    EXPECT_EQ(bench.Value("real time alarm 2 on mins"), 30);

    page.Enter("Text3", "**:**");
    EXPECT_EQ(bench.Value("real time alarm 2 on hours"), 24);
    EXPECT_EQ(page.Text("Text3"), "**:30");

    page.Enter("Text4", "05:15");
    page.Enter("Text4", "12:**");
    EXPECT_EQ(page.Text("Text4"), "00:00");
    EXPECT_EQ(bench.Value("real time alarm 2 duration hours"), 0);
    page.Enter("Text2", "300:75");
    EXPECT_EQ(page.Text("Text2"), "167:59");
}

TEST(ControllerRealTimeAlarmsPage, EachAlarmsTimesStandBelowItsWeekdays) {
    for (const char* designation : {"Q860", "Q730", "Q740"}) {
        WindowBench bench(designation);
        const User page = bench.Open("Form61");
        const auto place = [&](const char* name) {
            const QWidget& widget = page.Find(name);
            return QRect(widget.mapTo(&page.window(), QPoint()), widget.size());
        };
        for (const auto& [saturday, on_time, duration] :
             {std::tuple{"Check3D7", "Text1", "Text2"}, {"Check3D8", "Text3", "Text4"}}) {
            EXPECT_GT(place(on_time).top(), place(saturday).bottom()) << designation << on_time;
            EXPECT_GT(place(duration).top(), place(on_time).bottom()) << designation << duration;
        }
    }
}

}  // namespace
}  // namespace quillon
