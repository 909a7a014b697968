// How the kit lays out groups.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "core/ui/kit.h"
#include "support/bench.h"
#include "support/responder.h"
#include "support/user.h"

namespace quillon {
namespace {

struct Records {
    EnumParam board{{"board fitted", 0, 0, 1}};
    EnumParam mode{{"mode", 0, 0, 1}};
    NumParam bias{{"bias", 10, 0, 100}};
    NumParam ratio{{"ratio", 20, 0, 100}};
};

/// A page of the kit's own, shown.
template <typename KitPage>
struct OnScreen {
    explicit OnScreen(Access access = Access::full) : context(translator, access) {
        page.show();
        Settle();
    }

    Responder responder;
    ScratchFolders folders;
    Translator translator{folders};
    EditContext context;
    Records r;
    KitPage page{context, r};
    User user{page};
};

class GroupPage : public Page {
public:
    GroupPage(EditContext& context, Records& r) : Page(context, "groups", "Groups") {
        const auto fitted = [&r] { return r.board.value != 0; };
        const auto remote = [&r] { return r.mode.value != 0; };
        Lay_out(Columns{
            Rows{Tick("board", r.board), Tick("mode", r.mode)},
            Group{"Board", Number("bias", r.bias).Shown_when(fitted)},
            Group{"Kept", Number("kept bias", r.bias).Shown_when(fitted)}.Kept_when_empty(),
            Group{"Remote", Number("ratio", r.ratio).Applies_when(remote)},
            Group{"Outer", Group{"Inner", Note("inner")}},
            Group{"Tall", For_each(1, 8, [](int) { return Note("line"); })},
        });
    }
};

class GroupLayout : public testing::Test {
protected:
    GroupLayout() : context(translator, Access::full) {
        page.show();
        Settle();
    }

    const QGroupBox& Frame(const QString& title) const {
        for (const QGroupBox* frame : page.findChildren<QGroupBox*>()) {
            if (frame->title() == title)
                return *frame;
        }
        throw Error("No frame " + title);
    }
    bool Frame_shown(const QString& title) const { return Frame(title).isVisible(); }

    Responder responder;
    ScratchFolders folders;
    Translator translator{folders};
    EditContext context;
    Records r;
    GroupPage page{context, r};
    User user{page};
};

TEST_F(GroupLayout, AFrameWithAllItsRowsHiddenHidesTooButABlankedOneStays) {
    EXPECT_FALSE(Frame_shown("Board"));
    EXPECT_TRUE(Frame_shown("Remote"));
    EXPECT_EQ(user.Text("ratio"), "");

    user.Click("board");
    EXPECT_TRUE(Frame_shown("Board"));
    EXPECT_TRUE(user.Is_shown("bias"));

    user.Click("board");
    EXPECT_FALSE(Frame_shown("Board"));
    EXPECT_EQ(r.bias.value, 10);
    EXPECT_TRUE(Frame_shown("Kept")) << "a frame that stands with its title, empty";
    EXPECT_FALSE(user.Is_shown("kept bias"));
}

TEST_F(GroupLayout, FramesEndLevelButAFrameWithinAFrameKeepsItsHeight) {
    const QGroupBox& outer = Frame("Outer");
    const QGroupBox& tall = Frame("Tall");
    EXPECT_EQ(outer.geometry().bottom(), tall.geometry().bottom());
    EXPECT_EQ(Frame("Inner").height(), Frame("Inner").sizeHint().height());
}

class TablePage : public Page {
public:
    TablePage(EditContext& context, Records& r) : Page(context, "table", "Table") {
        Lay_out(Table{
            Row{Note("Bias").Named("over labels").Over_labels(), Note("Ratio").Named("over boxes")},
            Row{Number("bias", r.bias).Label("Bias of the first stage"),
                Number("ratio", r.ratio).Label("Ratio")},
        });
    }
};

TEST(TableLayout, AHeadingStandsOverItsColumnsLabelsOnlyWhenAskedTo) {
    OnScreen<TablePage> shown;
    TablePage& page = shown.page;
    const User& user = shown.user;

    const auto left = [&page](const QWidget& widget) { return widget.mapTo(&page, QPoint()).x(); };
    const auto labels = page.findChildren<QLabel*>();
    const auto bias_label = std::ranges::find(labels, "Bias of the first stage", &QLabel::text);
    ASSERT_NE(bias_label, labels.end());
    EXPECT_EQ(left(user.Find("over labels")), left(**bias_label));
    EXPECT_LT(left(user.Find("over labels")), left(user.Find("bias")));
    EXPECT_EQ(left(user.Find("over boxes")), left(user.Find("ratio")));
}

class CellPage : public Page {
public:
    CellPage(EditContext& context, Records& r) : Page(context, "cells", "Cells") {
        const auto remote = [&r] { return r.mode.value != 0; };
        Lay_out(Table{
            Row{Tick("mode", r.mode),
                Cell{Number("bias", r.bias).Label("Bias").Shown_when([=] { return !remote(); }),
                     Number("ratio", r.ratio).Label("Remote ratio").Shown_when(remote)}},
            Row{Cell{}, Number("second ratio", r.ratio).Label("Ratio")},
        });
    }
};

TEST(TableLayout, FieldsInACellTakeTurnsInOnePlaceAndAnEmptyCellKeepsItsColumn) {
    OnScreen<CellPage> shown;
    CellPage& page = shown.page;
    const User& user = shown.user;

    const auto place = [&page](const QWidget& widget) { return widget.mapTo(&page, QPoint()); };
    const auto label = [&page](const QString& text) -> QLabel& {
        const auto labels = page.findChildren<QLabel*>();
        return **std::ranges::find(labels, text, &QLabel::text);
    };
    const QPoint bias = place(user.Find("bias"));
    const QPoint bias_label = place(label("Bias"));
    EXPECT_FALSE(user.Is_shown("ratio"));
    EXPECT_EQ(place(user.Find("second ratio")).x(), bias.x());
    EXPECT_GT(bias.x(), place(user.Find("mode")).x());

    user.Click("mode");
    Settle();
    EXPECT_FALSE(user.Is_shown("bias"));
    EXPECT_EQ(place(user.Find("ratio")).y(), bias.y());
    EXPECT_EQ(place(user.Find("ratio")).x(), place(user.Find("second ratio")).x());
    EXPECT_EQ(place(label("Remote ratio")), bias_label);
}

class EvenTablePage : public Page {
public:
    EvenTablePage(EditContext& context, Records& r) : Page(context, "even", "Even") {
        const auto fitted = [&r] { return r.board.value != 0; };
        const auto not_fitted = [fitted] { return !fitted(); };
        Lay_out(Rows{
            Tick("board", r.board),
            Table{Row{Note("A note longer than any one of this table's columns")
                          .Named("across")
                          .Label("Note")
                          .Across()},
                  Row{Number("bias", r.bias).Shown_when(fitted),
                      Cell{Number("ratio", r.ratio).Shown_when(fitted),
                           List("mode", r.mode).Shown_when(not_fitted)}}}
                .Even_columns(),
            Table{Row{Number("lower bias", r.bias).Label("A wide label of the lower table"),
                      Number("lower ratio", r.ratio)}}
                .Even_columns(),
        });
    }
};

TEST(TableLayout, EvenColumnsKeepTheirPlaceEvenEmptyAndLineUpWithTheTableBelow) {
    OnScreen<EvenTablePage> shown;
    EvenTablePage& page = shown.page;
    const User& user = shown.user;
    const auto at = [&](const QString& name) { return user.Find(name).mapTo(&page, QPoint()); };

    ASSERT_FALSE(user.Is_shown("bias"));
    EXPECT_EQ(at("mode").x(), at("lower ratio").x()) << "an empty column keeps its width";

    user.Click("board");
    Settle();
    EXPECT_EQ(at("ratio").x(), at("lower ratio").x());
    EXPECT_EQ(at("bias").x(), at("lower bias").x());
    EXPECT_GT(user.Find("across").width(), at("ratio").x() - at("bias").x())
        << "the note runs on over the next column";
}

class FramedOkPage : public Page {
public:
    FramedOkPage(EditContext& context, Records& r) : Page(context, "framed ok", "Framed OK") {
        Name_ok_button("Command3D1(0)");
        Lay_out(Rows{Group{"Values", Number("bias", r.bias)}, Group{"Below", Ok_button()}});
    }
};

TEST(FramedOk, OkStandsAtTheRightOfTheFrameThatThePagePutsItInAndDismissesThePage) {
    OnScreen<FramedOkPage> shown(Access::read_only);
    FramedOkPage& page = shown.page;
    const User& user = shown.user;

    const auto buttons = page.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1) << "no second OK under the content";
    const QPushButton& ok = *buttons.front();
    EXPECT_EQ(ok.objectName(), "Command3D1(0)");
    EXPECT_TRUE(ok.isEnabled());
    const QGroupBox* frame = Frame_around(ok);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->title(), "Below");
    EXPECT_GT(ok.mapTo(frame, QPoint()).x(), frame->width() / 2);

    bool dismissed = false;
    QObject::connect(&page, &Page::dismissed, [&] { dismissed = true; });
    user.Click("Command3D1(0)");
    EXPECT_TRUE(dismissed);
}

class CaptionsPage : public Page {
public:
    CaptionsPage(EditContext& context, Records& r) : Page(context, "captions", "Captions") {
        const Caption board_caption = Verbatim([&r] { return r.board.value ? "Fitted" : "Board"; });
        Lay_out(Rows{
            Number("labelled", r.bias).Label("Bias"),
            Row{Number("first", r.bias).Unlabelled(), Number("second", r.ratio).Unlabelled(),
                Tick("tick", "Kept", r.mode)}
                .Label("Row caption"),
            Row{Tick("own text", "Its own", r.mode)}.Label("Ticks' row"),
            Row{Note("A note"), Number("after a note", r.ratio).Unlabelled()}.Label("Noted row"),
            Row{Number("own label", r.ratio).Label("Own"), Number("beside", r.bias).Unlabelled()}
                .Label("Labelled row"),
            Table{Row{Number("in a table", r.bias).Unlabelled()}}.Label("Table caption"),
            Group{"", Note(board_caption),
                  Options("board", r.board, {"no", "yes"}).Captioned_by(board_caption)},
        });
    }
};

// As a label names the field beside it, a row's label names the first field within that has no
// caption of its own; a caption that stands elsewhere names the field that it is given to.
TEST(Captions, NameTheFieldsThatTheyStandFor) {
    OnScreen<CaptionsPage> shown;
    const User& user = shown.user;
    const auto name_of = [&](const char* editor) { return user.Find(editor).accessibleName(); };

    EXPECT_EQ(name_of("labelled"), "Bias");
    EXPECT_EQ(name_of("first"), "Row caption");
    EXPECT_EQ(name_of("second"), "");
    EXPECT_EQ(name_of("tick"), "");
    EXPECT_EQ(name_of("own text"), "");
    EXPECT_EQ(name_of("after a note"), "Noted row");
    EXPECT_EQ(name_of("own label"), "Own");
    EXPECT_EQ(name_of("beside"), "");
    EXPECT_EQ(name_of("in a table"), "Table caption");

    // A group of buttons is named as a whole.
    const auto board_name = [&] { return user.Find("board(0)").parentWidget()->accessibleName(); };
    EXPECT_EQ(board_name(), "Board");
    user.Click("board(1)");
    EXPECT_EQ(board_name(), "Fitted");
}

}  // namespace
}  // namespace quillon
