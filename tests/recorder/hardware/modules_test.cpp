#include <QRegularExpression>

#include "store/recorder_store.h"
#include "support/window_bench.h"

namespace quillon {
namespace {

using testing::ElementsAre;

/// The modules page, at a position that has been fitted with a module.
struct ModuleBench : WindowBench {
    ModuleBench(const QString& designation, char position, int type, Access access = Access::full)
        : WindowBench(designation, access),
          page(Open(designation.startsWith("TW420") ? "Form85" : "Form33")) {
        workspace.recorder_store().Module_at(position).type.value = type;
        Q_EMIT workspace.records_changed();
        page.Pick("Combo1", position);
    }

    /// The editors, without the selectors of position and digital output.
    QList<QWidget*> Editors() const {
        return page.window().findChildren<QWidget*>(
            QRegularExpression("^(Combo(?!1$)|Text(?!10))"));
    }

    /// Changes every shown editor in turn: "editor: the rows that it changed".
    QStringList Work_editors() {
        QStringList effects;
        for (QWidget* editor : Editors()) {
            if (!editor->isVisible())
                continue;
            const QString name = editor->objectName();
            effects << name + ": " + Rows_changed_by([&] { page.Alter(name); }).join('+');
        }
        return effects;
    }

    User page;
};

TEST(OptionModules, EachEditorStoresIntoTheRowOfTheFittedModule) {
    const auto outputs = [](const QString& source, const QString& polarity, int count) {
        QStringList effects;
        for (int n = 1; n <= count; ++n) {
            effects << QString("Combo%1: ").arg(n + 1) + source.arg(n)
                    << QString("Combo%1: ").arg(n + 7) + polarity.arg(n);
        }
        return effects;
    };
    const auto analog = [](char position, int output, int combo, int text, QStringList ranges) {
        const QString row = QString("module %1 analog o/p %3 %2").arg(position).arg(output);
        QStringList effects{QString("Combo%1: ").arg(combo) + row.arg("source")};
        for (const QString& range : ranges)
            effects << QString("Text%1: ").arg(text++) + row.arg(range);
        return effects;
    };
    const QStringList currents{"ma high", "ma low"};
    const QStringList ranges = QStringList{"eng high", "eng low"} + currents;

    const std::tuple<const char*, char, int, QStringList> cases[] = {
        {"BX630", 'e', 1, outputs("module e relay %1 source", "module e relay %1 polarity", 3)},
        {"BZ630", 'g', 2, outputs("module g relay %1 source", "module g relay %1 polarity", 6)},
        {"BZ630", 'f', 3,
         QStringList{"Combo14: module f relay 1 source", "Combo15: module f relay 1 polarity"} +
             analog('f', 1, 3, 2, ranges) + analog('f', 2, 9, 6, ranges)},
        {"BX630",
         'g',
         5,
         {"Combo2: module g serial type", "Text1: module g serial identity",
          "Combo4: module g serial baud rate", "Combo5: module g serial parity"}},
        {"TW420A", 'b', 1, outputs("mod b dig o/p src %1", "mod b dig o/p pol %1", 3)},
        {"TW420B", 'f', 2,
         analog('f', 1, 2, 1, currents) + analog('f', 2, 3, 3, currents) +
             analog('f', 3, 4, 5, currents)},
        {"TW420A", 'd', 3,
         outputs("mod d dig o/p src %1", "mod d dig o/p pol %1", 2) +
             analog('d', 3, 4, 5, currents)},
        {"TW420B", 'd', 4, outputs("mod d dig o/p src %1", "mod d dig o/p pol %1", 3)},
        {"TW420A",
         'f',
         5,
         {"Combo5: module f serial type", "Combo6: module f serial baud rate",
          "Combo7: block check character", "Combo11: module f serial parity",
          "Text7: module f serial identity"}},
    };
    for (const auto& [designation, position, type, effects] : cases) {
        EXPECT_THAT(ModuleBench(designation, position, type).Work_editors(),
                    testing::UnorderedElementsAreArray(effects));
    }
}

TEST(OptionModules, AModuleWithNothingToSetIsOnlyNamed) {
    const std::tuple<const char*, char, int, QString> cases[] = {
        {"BX630", 'e', 0, "None"},      {"BX630", 'f', 4, "TX PSU"},
        {"BX630", 'f', 5, ""},          {"TW420B", 'b', 5, "Invalid"},
        {"TW420B", 'f', 10, "Invalid"}, {"TW420B", 'b', 11, "Analog Input"},
        {"TW420B", 'b', 17, ""},
    };
    for (const auto& [designation, position, type, notice] : cases) {
        ModuleBench bench(designation, position, type);
        EXPECT_EQ(bench.page.Is_shown("Panel3D3") ? bench.page.Text("Panel3D3") : "", notice);
        EXPECT_THAT(bench.Work_editors(), testing::IsEmpty());
    }
}

TEST(OptionModules, ARangeFollowsTheSourceOfItsOwnOutput) {
    ModuleBench bench("BZ630", 'e', 3);
    const User& page = bench.page;
    bench.Value("a1 engineering decimal places") = 0;
    bench.Value("a5 engineering decimal places") = 2;
    bench.Value("module f type") = 3;

    page.Pick("Combo3", 5);
    EXPECT_THAT(page.Codes("Combo3"), ElementsAre(0, 1, 2, 3, 4, 5, 6));
    EXPECT_EQ(page.Text("Text2"), "10.00");
    EXPECT_EQ(page.Text("Text6"), "1000.");
    EXPECT_TRUE(page.Is_enabled("Text5") && !page.Is_enabled("Text9"));

    page.Enter("Text4", "12");
    page.Type("Text2", "99.5");
    page.Pick("Combo1", 'f');
    EXPECT_EQ(bench.Value("module e analog o/p ma high 1"), 120);
    EXPECT_EQ(bench.Value("module e analog o/p eng high 1"), 9950);
    EXPECT_FALSE(page.Is_enabled("Text2"));
}

TEST(OptionModules, ChoosingADigitalOutputIsNoChange) {
    ModuleBench bench("BZ630", 'g', 3);
    bench.page.Enter("Text10", "9");
    EXPECT_EQ(bench.page.Text("Text10"), "6");
    bench.page.Enter("Text10", "3");
    bench.page.Press("HScroll1", Qt::Key_PageDown);
    EXPECT_EQ(bench.page.Text("Text10"), "4");
    EXPECT_FALSE(bench.workspace.changes_made());

    bench.page.Pick("Combo14", 45);
    EXPECT_EQ(bench.Value("module g relay 4 source"), 45);
    EXPECT_EQ(bench.page.Find("Combo14").accessibleName(), "Digital o/p 4 source");
}

// Every pick in a module's lists marks a change, even one that stores nothing new.
TEST(OptionModules, PickingTheShownEntryOfAModuleListAgainIsAChange) {
    const std::tuple<const char*, char, int, const char*> cases[] = {
        {"BX630", 'g', 5, "Combo4"},
        {"BZ630", 'e', 3, "Combo14"},
        {"TW420A", 'f', 5, "Combo11"},
        {"TW420B", 'b', 2, "Combo2"},
    };
    for (const auto& [designation, position, type, list] : cases) {
        ModuleBench bench(designation, position, type);
        bench.workspace.Set_changes_made(false);
        const QByteArray before = bench.File_bytes();

        const auto& box = bench.page.Find<QComboBox>(list);
        ASSERT_GE(box.currentIndex(), 0) << designation << list << " shows no entry";
        bench.page.Pick(list, box.currentData().toInt());
        EXPECT_TRUE(bench.workspace.changes_made()) << designation << list;
        EXPECT_EQ(bench.File_bytes(), before) << designation << list;
    }
}

// The standard configurations have no modules, so the suite for every model meets none of this.
TEST(OptionModules, ReadOnlyModeLeavesOnlyTheSelectors) {
    const std::tuple<const char*, char, int> cases[] = {{"BX630", 'f', 2},  {"BX630", 'g', 5},
                                                        {"BZ630", 'e', 3},  {"TW420A", 'b', 2},
                                                        {"TW420B", 'd', 4}, {"TW420B", 'f', 5}};
    for (const auto& [designation, position, type] : cases) {
        const ModuleBench bench(designation, position, type, Access::read_only);
        QList<QWidget*> shown = bench.Editors();
        shown.removeIf(std::not_fn(&QWidget::isVisible));
        EXPECT_FALSE(shown.empty());
        for (const QWidget* editor : shown)
            EXPECT_FALSE(editor->isEnabled()) << designation << editor->objectName().toStdString();
    }

    ModuleBench bench("BZ630", 'g', 3, Access::read_only);
    bench.Value("module g relay 4 source") = 45;
    bench.page.Enter("Text10", "4");
    EXPECT_EQ(bench.page.Text("Combo14"), "Process alarm A");
}

TEST(OptionModules, AfterOpenThePositionShowsTheStoredModuleAndItsSources) {
    ModuleBench bench("BZ630", 'g', 5);
    const QString path = bench.folders.Work_file("relays.bz6");
    Bench other("BZ630");
    other.Value("module g type") = 1;
    other.Value("module e type") = 3;
    other.Value("module g relay 1 source") = 9;
    other.workspace.Save_as(path);

    bench.workspace.Open(path);
    EXPECT_EQ(bench.page.Text("Combo2"), "Digital input E1");
    EXPECT_FALSE(bench.page.Is_shown("Text1"));
}

TEST(OptionModules, CountPulsesAreForRelayModulesAndPositionD) {
    const std::tuple<char, int, bool> cases[] = {
        {'b', 1, true}, {'b', 3, false}, {'f', 4, false}, {'d', 3, true}, {'d', 4, true}};
    for (const auto& [position, type, offered] : cases) {
        EXPECT_EQ(ModuleBench("TW420A", position, type).page.Codes("Combo2").back(),
                  offered ? 72 : 66);
    }
}

TEST(OptionModules, OnlyTheAsciiProtocolHasABlockCheck) {
    ModuleBench bench("TW420A", 'f', 5);
    EXPECT_FALSE(bench.page.Is_shown("Combo7"));
    bench.page.Pick("Combo5", 0);
    EXPECT_TRUE(bench.page.Is_shown("Combo7"));
}

}  // namespace
}  // namespace quillon
