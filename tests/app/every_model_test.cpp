// What must hold for every page of every model.

#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <random>

#include "store/memory_card.h"
#include "support/window_bench.h"

namespace quillon {
namespace {

using testing::IsEmpty;

// Fields whose value a rule derives again when a configuration is opened, or that show a state
// of their page's own rather than a record's, as "page/field".
const QStringList derived_fields = {"Form57/Combo1", "Form1/Check3D1", "Form1/Check3D2"};
// Selectors whose use counts as a change, although they change no byte, as "page/field".
const QStringList change_marking_selectors = {"Form38/Combo11", "Form44/HScroll3",
                                              "Form44/Text3",   "Form63/HScroll1",
                                              "Form63/Text3",   "Form72/Combo1"};

using Editors = QList<QPointer<QWidget>>;

Editors Editors_of(const QWidget& page) {
    Editors editors;
    for (QWidget* widget : page.findChildren<QWidget*>(QRegularExpression("^(?!qt_)."))) {
        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
            qobject_cast<QScrollBar*>(widget) || widget->property("checkable").toBool())
            editors << widget;
    }
    return editors;
}

bool Is_workable(const QWidget* editor) {
    return editor && editor->isEnabled() && editor->isVisible();
}

QString Shown_by(const QWidget& editor) {
    for (const char* property : {"currentIndex", "checked", "value", "text"}) {
        if (const QVariant shown = editor.property(property); shown.isValid())
            return shown.toString();
    }
    return {};
}

/// Does one of the things that a user could do to the editor.
void Work(QWidget& editor, unsigned which) {
    static const QStringList texts = {"7", "30", "1", "0.5", "250", "-99999999", "99999999", "x"};
    if (auto* box = qobject_cast<QLineEdit*>(&editor)) {
        const bool is_time = box->text().contains(':') && which % 2 == 0;
        Type_into(*box, is_time ? "12:34" : texts[which % texts.size()]);
        QTest::keyClick(box, Qt::Key_Return);
    } else if (auto* list = qobject_cast<QComboBox*>(&editor); list && list->count() > 0) {
        Pick_entry(*list, static_cast<int>((list->currentIndex() + 1 + which) % list->count()));
    } else if (auto* bar = qobject_cast<QScrollBar*>(&editor)) {
        constexpr Qt::Key keys[] = {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home};
        QTest::keyClick(bar, keys[which % std::size(keys)]);
    } else if (auto* button = qobject_cast<QAbstractButton*>(&editor)) {
        Click_on(*button);
    }
}

/// Works the editor until it shows something else, if it ever does.
bool Change(QWidget& editor) {
    const QString before = Shown_by(editor);
    for (unsigned which = 0; which < 5 && Is_workable(&editor); ++which) {
        Work(editor, which);
        if (Shown_by(editor) != before)
            return true;
    }
    return false;
}

class EveryModel : public testing::TestWithParam<QString> {
protected:
    static void On_every_page(WindowBench& bench, const std::function<void(const User&)>& check) {
        for (const QString& name : bench.Page_names()) {
            SCOPED_TRACE(name.toStdString());
            check(bench.Open(name));
            if (PageWindow* window = bench.window.page_area().Window_named(name))
                window->showMinimized();
            EXPECT_THAT(bench.responder.Take_messages(), IsEmpty());
        }
    }

    static QStringList Changed_since(const WindowBench& bench, const QByteArray& before) {
        return Rows_that_differ(bench.workspace.configuration(), before, bench.File_bytes());
    }
};

TEST_P(EveryModel, LookingAtThePagesChangesNoByteOfTheStandardConfiguration) {
    WindowBench bench(GetParam());
    const QByteArray standard =
        Read_file(bench.folders.Data_file(bench.workspace.model().Standard_file()));
    EXPECT_FALSE(bench.workspace.changes_made());

    On_every_page(bench, [&](const User& page) {
        EXPECT_THAT(Changed_since(bench, standard), IsEmpty());
        EXPECT_LE(page.window().width(), bench.window.page_area().width());

        QStringList names;
        for (const QWidget* editor : Editors_of(page.window())) {
            names << editor->objectName();
            const auto* list = qobject_cast<const QComboBox*>(editor);
            EXPECT_FALSE(list && list->isEditable()) << "a list takes no typing";
        }
        EXPECT_EQ(names.removeDuplicates(), 0) << "two editors have one name";
    });
}

TEST_P(EveryModel, AnEditThroughEachFieldSurvivesSaveAndOpen) {
    WindowBench bench(GetParam());
    On_every_page(bench, [&](const User& page) {
        for (QWidget* editor : Editors_of(page.window())) {
            const QString field = page.window().objectName() + '/' + editor->objectName();
            SCOPED_TRACE(field.toStdString());
            bench.workspace.New_configuration();
            const QByteArray before = bench.File_bytes();
            if (!Is_workable(editor) || !Change(*editor))
                continue;

            // A selector changes neither, or marks a change alone; a field changes both.
            if (change_marking_selectors.contains(field)) {
                EXPECT_TRUE(bench.workspace.changes_made());
                EXPECT_EQ(bench.File_bytes(), before);
                continue;
            }
            EXPECT_EQ(bench.workspace.changes_made(), bench.File_bytes() != before);
            if (!bench.workspace.changes_made() || derived_fields.contains(field))
                continue;

            // Many boxes show a whole number through its point once it is typed, and as
            // stored when the page comes up again: "7." and "7" are one value.
            const auto value_shown = [&] {
                const QString shown = Shown_by(*editor);
                return shown.endsWith('.') ? shown.chopped(1) : shown;
            };
            const QString edited = value_shown();
            bench.Save_and_reopen();
            EXPECT_EQ(value_shown(), edited);
        }
    });
}

TEST_P(EveryModel, ReadOnlyModeChangesNothingAndShowsNoPassCode) {
    WindowBench bench(GetParam(), Access::read_only);
    const QRegularExpression pass_code("password|security code|(operator|config) code");
    for (const Parameter& parameter : bench.workspace.configuration().parameters()) {
        if (parameter.row().datatype == "d" && parameter.row().name.contains(pass_code))
            parameter.number()->value = 4711;
    }
    const QByteArray before = bench.File_bytes();

    On_every_page(bench, [&](const User& page) {
        for (QWidget* editor : Editors_of(page.window())) {
            SCOPED_TRACE(editor->objectName().toStdString());
            EXPECT_FALSE(Shown_by(*editor).contains("4711"));
            if (Is_workable(editor)) {
                EXPECT_TRUE(Change(*editor) || !qobject_cast<QLineEdit*>(editor));
            }
            EXPECT_THAT(Changed_since(bench, before), IsEmpty());
        }
    });
}

TEST_P(EveryModel, AnyBytesInAFileCanBeShown) {
    WindowBench bench(GetParam());
    Configuration& configuration = bench.workspace.configuration();
    std::mt19937 random(7);

    for (unsigned seed = 0; seed < 4; ++seed) {
        if (seed % 2 == 0) {
            Fill_at_random(configuration, seed);
            bench.Save_and_reopen();
        } else {
            MemoryImage image = bench.workspace.Make_image();
            std::ranges::generate(image, [&] { return static_cast<char>(random()); });
            if (Takes_memory_card(bench.workspace.model())) {
                const QString card = bench.folders.Work_file("card.cfg");
                Write_memory_card(bench.workspace.model(), card, image);
                bench.responder.Will_choose_file(card);
                bench.Trigger("mnucardin");
                EXPECT_EQ(bench.workspace.configuration().trailer().config_title, "card.cfg");
            } else {
                bench.workspace.Load_image(image, "");
            }
        }
        On_every_page(bench, [](const User& page) { page.window().grab(); });
    }
}

// Values outside their limits, special words and unset times among them.
TEST_P(EveryModel, AnUneditedBoxKeepsItsValueThroughEnterAndTab) {
    WindowBench bench(GetParam());
    MemoryImage image = bench.workspace.Make_image();
    std::mt19937 random(5);
    std::ranges::generate(image, [&] { return static_cast<char>(random()); });
    bench.workspace.Load_image(image, "");

    On_every_page(bench, [&](const User& page) {
        const QByteArray shown = bench.File_bytes();
        for (QWidget* editor : Editors_of(page.window())) {
            auto* box = qobject_cast<QLineEdit*>(editor);
            if (!box || !Is_workable(box))
                continue;
            SCOPED_TRACE(box->objectName().toStdString());
            box->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClick(box, Qt::Key_Tab);
            EXPECT_THAT(Changed_since(bench, shown), IsEmpty());
        }
    });
}

TEST_P(EveryModel, RandomWorkLeavesEveryRecordWithinItsLimits) {
    WindowBench bench(GetParam());
    std::mt19937 random(11);

    On_every_page(bench, [&](const User& page) {
        const Editors editors = Editors_of(page.window());
        for (qsizetype step = 0; step < 4 * editors.size(); ++step) {
            if (QWidget* editor = editors[random() % editors.size()]; Is_workable(editor))
                Work(*editor, random() % 256);
        }

        QStringList outside;
        for (const Parameter& parameter : bench.workspace.configuration().parameters()) {
            if (parameter.number() && !parameter.row().limits.Admit(parameter.number()->value))
                outside << parameter.row().name;
        }
        EXPECT_THAT(outside, IsEmpty());
    });
}

INSTANTIATE_TEST_SUITE_P(Models, EveryModel, testing::ValuesIn(All_designations()),
                         Designation_as_test_name);

}  // namespace
}  // namespace quillon
