// When typing into a box marks a change: on every key, or only when Enter or leaving commits it.

#include <QTest>

#include "core/ui/kit.h"
#include "support/bench.h"
#include "support/user.h"

namespace quillon {
namespace {

class TypingPage : public Page {
public:
    TypingPage(EditContext& context, bool keys_mark_change, NumParam& value)
        : Page(context, "typing", "Typing") {
        if (!keys_mark_change)
            Only_commits_mark_change();
        Lay_out(Rows{
            Number("as_its_page", value).Max_length(3),
            Number("every_key", value).Marks_change_on_every_key(),
            Number("commits_only", value).Marks_change_on_commit_only(),
            Number("enter_only", value).Marks_change_on_commit_only().Leaving_marks_no_change(),
            Number("edits_only", value).Only_edits_mark_change(),
        });
    }
};

TEST(Typing, MarksAChangeWhereTheBoxOrElseItsPageSays) {
    ScratchFolders folders;
    Translator translator{folders};
    const struct {
        const char* box;
        bool page_keys_mark;
        bool key_marks;
        bool leaving_unedited_marks;
        bool enter_unedited_marks = true;
    } cases[] = {
        {"as_its_page", true, true, true},  {"as_its_page", false, false, true},
        {"every_key", false, true, true},   {"commits_only", true, false, true},
        {"enter_only", true, false, false}, {"edits_only", true, false, false, false},
    };
    for (const auto& c : cases) {
        EditContext context(translator, Access::full);
        NumParam value{{"value", 123, 0, 999}};
        TypingPage page(context, c.page_keys_mark, value);
        page.show();
        page.activateWindow();
        Settle();
        page.Activate();
        const User user(page);

        QWidget& box = user.Find(c.box);
        const auto focus_afresh = [&] {
            box.setFocus(Qt::MouseFocusReason);
            context.Set_changes_made(false);
        };

        focus_afresh();
        QTest::keyClick(&box, Qt::Key_Tab);
        EXPECT_EQ(context.changes_made(), c.leaving_unedited_marks) << c.box;
        focus_afresh();
        QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_EQ(context.changes_made(), c.enter_unedited_marks) << c.box;
        // The first box is full: the key is turned down, but it was pressed.
        focus_afresh();
        QTest::keyClick(&box, Qt::Key_End);
        QTest::keyClick(&box, Qt::Key_4);
        EXPECT_EQ(context.changes_made(), c.key_marks) << c.box << " " << c.page_keys_mark;
        EXPECT_EQ(value.value, 123) << c.box;

        focus_afresh();
        user.Type(c.box, "5");
        QTest::keyClick(&box, Qt::Key_Tab);
        EXPECT_EQ(value.value, 5) << c.box << ": typed text commits on leaving";
        EXPECT_TRUE(context.changes_made()) << c.box;
    }
}

}  // namespace
}  // namespace quillon
