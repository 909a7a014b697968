// The rules that every page keeps, proved once on the kit.

#include <QTest>
#include <QWheelEvent>

#include "core/ui/kit.h"
#include "support/bench.h"
#include "support/responder.h"
#include "support/user.h"

namespace quillon {
namespace {

using testing::ElementsAre;

struct Records {
    Records() {
        for (NumParam& record : trip)
            record = {{"trip", 100, -500, 1101}};
        for (int code = 1; code <= 4; ++code)
            kind.texts.insert(code, {"", QString("Kind %1").arg(code)});
    }

    std::vector<int> Values() const {
        return {trip[1].value, trip[2].value, places.value, kind.value,
                enable.value,  code.value,    hours.value,  minutes.value};
    }

    Numbered<NumParam, 2> trip;
    NumParam places{{"places", 1, 0, 2}};
    EnumParam kind{{"kind", 1, 1, 4}};
    EnumParam enable{{"enable", 0, 0, 1}};
    NumParam code{{"code", 4711, 0, 9999}};
    NumParam hours{{"hours", 24, 0, 24}};
    NumParam minutes{{"minutes", 30, 0, 59}};
    TextParam tag{"tag",
                  "20\x81"
                  "C  ",
                  6};
    int rules_run = 0;
};

class SamplePage : public Page {
public:
    SamplePage(EditContext& context, Records& r) : Page(context, "sample", "Sample") {
        Lay_out(Rows{
            Selector("selector", "Alarm", alarm_, Numbered_choices("Alarm %1", 1, 2)),
            Number(
                "trip", [&]() -> auto& { return r.trip[alarm_]; })
                .Places_as_typed(r.places)
                .Word_at_high_limit("Last")
                .With_bar("bar")
                .Max_length(6)
                .Enabled_when([&] { return !r.kind.Is(2); })
                .Applies_when([&] { return !r.kind.Is(4); }),
            Places_buttons("places", r.places, 2),
            List("kind", r.kind).Mapped(std::vector{0, 1, 3}).On_edit([&] { ++r.rules_run; }),
            Tick("enable", r.enable),
            Number("code", r.code).Secret(),
            Time("time", r.hours, r.minutes, TimeKind::time_of_day),
            Text("tag", r.tag),
        });
    }

private:
    int alarm_ = 1;
};

class PageRules : public testing::Test {
protected:
    explicit PageRules(Access access = Access::full) : context(translator, access) {
        page.show();
        page.activateWindow();
        Settle();
    }

    int Bar() const { return user.Find<QScrollBar>("bar").value(); }

    Responder responder;
    ScratchFolders folders;
    Translator translator{folders};
    EditContext context;
    Records r;
    SamplePage page{context, r};
    User user{page};
};

TEST_F(PageRules, ItShowsWhatIsStored) {
    r.trip[1].value = 250;
    r.enable.value = 1;
    r.kind.value = 3;    // not offered
    r.places.value = 7;  // has no button
    Q_EMIT context.configuration_loaded();

    EXPECT_EQ(Bar(), 250);
    EXPECT_TRUE(user.Is_ticked("enable"));
    EXPECT_FALSE(user.Is_ticked("places(1)"));
    EXPECT_THAT(user.Codes("kind"), ElementsAre(1, 2, 4));
    EXPECT_EQ(user.Text("kind"), "");
    EXPECT_EQ(r.kind.value, 3);
    EXPECT_EQ(r.rules_run, 0);
    EXPECT_FALSE(context.changes_made());
}

TEST_F(PageRules, AValueAppliesOrIsGreyedOrBlankedAndIsKeptThroughout) {
    user.Pick("kind", 2);
    EXPECT_FALSE(user.Is_enabled("trip") || user.Is_enabled("bar"));
    EXPECT_EQ(user.Text("trip"), "10.0");
    user.Pick("kind", 4);
    EXPECT_EQ(user.Text("trip"), "");
    user.Pick("kind", 1);
    user.Pick("kind", 1);
    EXPECT_EQ(user.Text("trip"), "10.0");
    EXPECT_EQ(r.rules_run, 4) << "picking the stored entry again is a pick like any other";
}

TEST_F(PageRules, AnUneditedBoxKeepsItsValue) {
    for (const int stored : {1101, 5000, -900}) {
        r.trip[1].value = stored;
        page.Activate();
        const auto before = r.Values();
        for (const char* box : {"trip", "time"}) {
            user.Press(box, Qt::Key_Return);
            user.Press(box, Qt::Key_Tab);
        }
        EXPECT_EQ(r.Values(), before);
    }
    EXPECT_TRUE(context.changes_made());
}

TEST_F(PageRules, TypedTextGoesToTheItemItWasTypedFor) {
    user.Type("trip", "12.5");
    EXPECT_EQ(r.trip[1].value, 100);
    EXPECT_TRUE(context.changes_made());

    QTest::keyClick(&user.Find("selector"), Qt::Key_Down);  // without taking the focus
    EXPECT_EQ(r.trip[1].value, 125);
    EXPECT_EQ(r.trip[2].value, 100);
    EXPECT_EQ(user.Text("trip"), "10.0");

    user.Type("trip", "33.3");
    context.Commit_pending_edit();
    EXPECT_EQ(r.trip[2].value, 333);
    EXPECT_EQ(Bar(), 333);
}

TEST_F(PageRules, TheBarStepsOnFromTypedText) {
    user.Type("trip", "50.0");
    auto& bar = user.Find("bar");
    QTest::mouseClick(&bar, Qt::LeftButton, {}, {bar.width() - 4, bar.height() / 2});
    EXPECT_EQ(user.Text("trip"), "50.1");
}

TEST_F(PageRules, TheArrowKeysMoveTheBarTheWayTheyPoint) {
    user.Press("bar", Qt::Key_Right);
    EXPECT_EQ(user.Text("trip"), "10.1");
    user.Press("bar", Qt::Key_Left);
    user.Press("bar", Qt::Key_Left);
    EXPECT_EQ(user.Text("trip"), "9.9");
}

TEST_F(PageRules, HalfTypedTextOutlastsAMenuAnotherWindowAndARefresh) {
    user.Type("trip", "-");
    for (const auto reason : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
        QFocusEvent borrowed(QEvent::FocusOut, reason);
        QApplication::sendEvent(&user.Find("trip"), &borrowed);
    }
    Q_EMIT context.records_changed();
    QTest::keyClicks(&user.Find("trip"), "4.5\r");
    EXPECT_EQ(r.trip[1].value, -45);
}

TEST_F(PageRules, WhatIsShownIsWhatIsSaved) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {"1.2345", 123, "1.23"}, {"7", 7, "7."},        {"-900", -500, "-500."},
        {"last", 0, "0."},       {"99.9", 999, "99.9"}, {"12345678", 1101, "Last"},
    };
    for (const auto& [typed, raw, shown] : cases) {
        user.Enter("trip", typed);
        EXPECT_EQ(r.trip[1].value, raw) << typed;
        EXPECT_EQ(user.Text("trip"), shown);
    }

    user.Enter("trip", "12.5");
    user.Click("places(2)");
    EXPECT_EQ(user.Text("trip"), "1.25");
}

TEST_F(PageRules, ANumberBeyondAllReasonIsRefused) {
    responder.Will_answer(QMessageBox::Retry);
    responder.Will_answer(QMessageBox::Cancel);
    user.Enter("code", "1e39");
    EXPECT_THAT(responder.Take_messages(), ElementsAre("Numerical Overflow", "Numerical Overflow"));
    EXPECT_EQ(user.Text("code"), "4711.");
}

TEST_F(PageRules, LengthsLimitTypingButNotWhatIsShown) {
    r.trip[1].value = -1234567;
    r.trip[1].limlo = -9999999;
    page.Activate();
    EXPECT_EQ(user.Text("trip"), "-123456.7");

    EXPECT_EQ(user.Text("tag"), "20°C");
    user.Enter("tag", "°F per hour");
    EXPECT_EQ(r.tag.text,
              "\x81"
              "F per");
}

TEST_F(PageRules, ScrollingOverAFieldLeavesItAlone) {
    const auto before = r.Values();
    for (const char* name : {"kind", "bar"}) {
        QWheelEvent wheel({5, 5}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&user.Find(name), &wheel);
    }
    EXPECT_EQ(r.Values(), before);
}

// Many pages show a value plainly when they refresh, and through its places and point only
// once it has been typed or scrolled.
class CommitFormsPage : public Page {
public:
    CommitFormsPage(EditContext& context, Records& r) : Page(context, "forms", "Forms") {
        Lay_out(Rows{
            Selector("channel", "Channel", channel_, Numbered_choices("Channel %1", 1, 2))
                .Marks_change(),
            Number("channel typed", channel_record_).Selects().Marks_change(),
            Number("code", r.code).Plain_at_refresh(),
            Number(
                "trip", [&]() -> auto& { return r.trip[1]; })
                .Places(1)
                .Word_at_high_limit("Last")
                .Words_after_commit()
                .With_bar("bar"),
        });
    }

private:
    int channel_ = 1;
    NumParam channel_record_{{"channel", 1, 1, 2}};
};

class CommitForms : public testing::Test {
protected:
    CommitForms() : context(translator, Access::full) {
        page.show();
        page.activateWindow();
        page.Activate();
        Settle();
    }

    Responder responder;
    ScratchFolders folders;
    Translator translator{folders};
    EditContext context;
    Records r;
    CommitFormsPage page{context, r};
    User user{page};
};

TEST_F(CommitForms, AValueShowsPlainlyAtARefreshAndThroughItsPointOnceCommitted) {
    r.trip[1].value = 1101;
    page.Activate();
    EXPECT_EQ(user.Text("code"), "4711");
    EXPECT_EQ(user.Text("trip"), "110.1") << "the word waits for a commit";

    user.Enter("code", "42");
    EXPECT_EQ(user.Text("code"), "42.");
    user.Enter("trip", "110.1");
    EXPECT_EQ(user.Text("trip"), "Last");
    Q_EMIT context.records_changed();
    EXPECT_EQ(user.Text("code"), "42.") << "only an activation ends it";

    page.Activate();
    EXPECT_EQ(user.Text("code"), "42");
    EXPECT_EQ(user.Text("trip"), "110.1");

    user.Press("bar", Qt::Key_Left);
    user.Press("bar", Qt::Key_Right);
    EXPECT_EQ(user.Text("trip"), "Last");
}

TEST_F(CommitForms, ASelectorThatMarksAChangeDoesSoForAPickAndForAKey) {
    user.Pick("channel", 2);
    EXPECT_TRUE(context.changes_made());
    context.Set_changes_made(false);
    user.Press("channel", Qt::Key_Escape);
    EXPECT_TRUE(context.changes_made());
    context.Set_changes_made(false);
    user.Pick("channel", 2);
    EXPECT_TRUE(context.changes_made()) << "picking the same channel again";

    context.Set_changes_made(false);
    QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&user.Find("channel typed"), &left);
    EXPECT_TRUE(context.changes_made()) << "passing through a box that marks a change";
}

class ReadOnlyPageRules : public PageRules {
protected:
    ReadOnlyPageRules() : PageRules(Access::read_only) {}
};

TEST_F(ReadOnlyPageRules, OnlySelectorsAndOkWork) {
    for (const char* editor : {"trip", "bar", "places(0)", "kind", "enable", "code", "time", "tag"})
        EXPECT_FALSE(user.Is_enabled(editor)) << editor;
    EXPECT_TRUE(user.Is_enabled("Command3D1"));
    EXPECT_EQ(user.Text("code"), "****");

    r.trip[2].value = 222;
    user.Pick("selector", 2);
    EXPECT_EQ(user.Text("trip"), "22.2");
    EXPECT_FALSE(context.changes_made());
}

}  // namespace
}  // namespace quillon
