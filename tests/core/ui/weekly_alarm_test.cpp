// Where the weekly alarm editor says how a time is typed.

#include <QLabel>
#include <QLineEdit>

#include "core/ui/kit.h"
#include "core/ui/weekly_alarm.h"
#include "support/bench.h"
#include "support/responder.h"
#include "support/user.h"

namespace quillon {
namespace {

struct AlarmRecords {
    Numbered<EnumParam, 7> days;
    NumParam on_hours{{"on hours", 0, 0, 24}};
    NumParam on_minutes{{"on minutes", 0, 0, 59}};
    NumParam duration_hours{{"duration hours", 0, 0, 999}};
    NumParam duration_minutes{{"duration minutes", 0, 0, 59}};

    WeeklyAlarmRecords Records() {
        return {days, on_hours, on_minutes, duration_hours, duration_minutes};
    }
};

class AlarmsPage : public Page {
public:
    AlarmsPage(EditContext& context, AlarmRecords& first, AlarmRecords& second)
        : Page(context, "alarms", "Alarms") {
        Lay_out(Columns{
            Weekly_alarm_editor(1, first.Records(),
                                {.sunday = 1, .saturday = 7, .on_time = 1, .duration = 2}),
            Weekly_alarm_editor(2, second.Records(),
                                {.sunday = 8, .saturday = 14, .on_time = 3, .duration = 4},
                                TimeFormatNote::under_duration),
        });
    }
};

TEST(WeeklyAlarmEditor, TheTimeFormatStandsBesideEachTimeOrOnceUnderTheDuration) {
    Responder responder;
    ScratchFolders folders;
    Translator translator{folders};
    EditContext context(translator, Access::full);
    AlarmRecords first;
    AlarmRecords second;
    AlarmsPage page(context, first, second);
    page.show();
    Settle();

    const User user(page);
    const auto frame_of = [&](const QWidget& widget) {
        return widget.geometry().translated(widget.parentWidget()->mapTo(&page, QPoint()));
    };
    std::vector<QRect> formats;
    for (const QLabel* label : page.findChildren<QLabel*>()) {
        if (label->isVisible() && label->text() == "hh:mm")
            formats.push_back(frame_of(*label));
    }
    ASSERT_EQ(formats.size(), 3U);

    const auto beside = [&](const char* box) {
        const QRect time = frame_of(user.Find<QLineEdit>(box));
        return std::ranges::count_if(formats, [&](const QRect& format) {
            return format.left() > time.right() &&
                   std::abs(format.center().y() - time.center().y()) <= 2;
        });
    };
    const QRect lone_duration = frame_of(user.Find<QLineEdit>("Text4"));
    const auto under_duration = [&](const QRect& format) {
        return format.left() == lone_duration.left() && format.top() > lone_duration.bottom();
    };
    EXPECT_EQ(beside("Text1") + beside("Text2"), 2);
    EXPECT_EQ(beside("Text3") + beside("Text4"), 0);
    EXPECT_EQ(std::ranges::count_if(formats, under_duration), 1);
}

class StackedAlarmPage : public Page {
public:
    StackedAlarmPage(EditContext& context, AlarmRecords& records, AlarmTimesPlace place)
        : Page(context, "alarm", "Alarm") {
        Lay_out(Weekly_alarm_editor(1, records.Records(),
                                    {.sunday = 1, .saturday = 7, .on_time = 1, .duration = 2},
                                    TimeFormatNote::beside_each_time, place));
    }
};

TEST(WeeklyAlarmEditor, TheTimesStandBesideTheWeekdaysOrBelowThem) {
    Responder responder;
    ScratchFolders folders;
    Translator translator{folders};
    EditContext context(translator, Access::full);
    for (const AlarmTimesPlace place :
         {AlarmTimesPlace::beside_days, AlarmTimesPlace::below_days}) {
        AlarmRecords records;
        StackedAlarmPage page(context, records, place);
        page.show();
        Settle();
        const User user(page);
        const auto place_of = [&](const char* name) {
            const QWidget& widget = user.Find(name);
            return QRect(widget.mapTo(&page, QPoint()), widget.size());
        };
        const QRect saturday = place_of("Check3D7");
        const QRect sunday = place_of("Check3D1");
        for (const char* box : {"Text1", "Text2"}) {
            const QRect time = place_of(box);
            if (place == AlarmTimesPlace::below_days)
                EXPECT_GT(time.top(), saturday.bottom()) << box;
            else
                EXPECT_TRUE(time.left() > sunday.right() && time.top() < saturday.top()) << box;
        }
    }
}

}  // namespace
}  // namespace quillon
