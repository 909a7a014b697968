#include "app/shell.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QScreen>
#include <QTest>

#include "core/sqlite_file.h"
#include "support/window_bench.h"

namespace quillon {
namespace {

using testing::ElementsAre;

template <typename Window = QWidget>
Window* Shown_window(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible())
            return qobject_cast<Window*>(window);
    }
    return nullptr;
}

class Program : public testing::Test {
protected:
    Program() {
        responder.On_dialog("Form15", [](QDialog& choice) { User(choice).Click("mnunew"); });
    }

    void Start() {
        shell.reset();
        shell.emplace(folders);
        finished = false;
        QObject::connect(&*shell, &Shell::finished, [this] { finished = true; });
        shell->Start();
        Settle();
    }

    /// The main window, if choosing the model leads to one.
    MainWindow* Choose(const QString& model) {
        User(*Shown_window("Form2")).Press(model, Qt::Key_Return);
        Settle();
        return Shown_window<MainWindow>("MDIForm1");
    }

    static void Trigger(MainWindow& window, const QString& command) {
        window.findChild<QAction*>(command)->trigger();
        Settle();
    }

    void Will_type_password(const QString& password) {
        responder.On_dialog("Form3", [=](QDialog& dialog) {
            Expect_masked(dialog, {"password"});
            User(dialog).Enter("password", password);
        });
    }

    static void Expect_masked(QDialog& dialog, const QStringList& boxes) {
        for (const QString& box : boxes) {
            EXPECT_EQ(User(dialog).Find<QLineEdit>(box).echoMode(), QLineEdit::Password)
                << box.toStdString();
        }
    }

    /// Gives the user a copy of a database, changed by `statements`.
    void Alter(const QString& database, const QStringList& statements) const {
        Write_file(folders.Work_file(database), Read_file(folders.Data_file(database)));
        const SqliteFile file(folders.Work_file(database), SqliteFile::Mode::write);
        for (const QString& statement : statements)
            file.Run(statement);
    }

    QByteArray Setup_file() const { return Read_file(folders.Work_file("setup.cfg")); }

    Responder responder;
    ScratchFolders folders;
    std::optional<Shell> shell;
    bool finished = false;
};

TEST_F(Program, TheMainWindowOpensWithinTheScreenAndMaximisedOnASmallOne) {
    Start();
    MainWindow* window = Choose("Q420");
    ASSERT_TRUE(window);
    const QRect area = window->screen()->availableGeometry();
    ASSERT_LT(area.height(), 768 + 64) << "the test screen is meant to be small";
    EXPECT_TRUE(window->isMaximized());
    EXPECT_TRUE(area.contains(window->frameGeometry()));
}

TEST_F(Program, OpensEachModelInTurnAndWritesItsSettingsAtExit) {
    Start();
    for (const Model& model : All_models()) {
        MainWindow* window = Choose(model.designation);
        ASSERT_TRUE(window) << model.designation;
        EXPECT_EQ(&window->workspace().model(), &model);
        EXPECT_TRUE(window->workspace().full_access());
        Trigger(*window, "mnuclose");
        EXPECT_FALSE(finished);
    }
    Trigger(*Choose("Q420"), "mnuexit");
    EXPECT_TRUE(finished);
    EXPECT_TRUE(Setup_file().startsWith("\"\",0,0,"));
}

TEST_F(Program, StaysAtThePictureWhenAModelsDataIsUnusable) {
    Write_file(folders.Work_file("q420.db"), "not a database");
    Start();
    EXPECT_FALSE(Choose("Q420"));
    EXPECT_TRUE(responder.Take_messages().join("").contains("q420.db"));
    EXPECT_TRUE(Choose("Q630"));
}

TEST_F(Program, PasswordDecidesTheAccessAndIsNeverKeptInTheClear) {
    Write_file(folders.Work_file("setup.cfg"), "\"se,same\",-1,0,3\r\n");
    Start();
    EXPECT_FALSE(Setup_file().contains("se,same"));

    responder.On_dialog("Form3", [](QDialog& dialog) { User(dialog).Click("read_only"); });
    MainWindow* window = Choose("Q420");
    EXPECT_FALSE(window->workspace().full_access());
    for (const char* command : {"mnusave", "mnusaveas", "mnupass"})
        EXPECT_FALSE(window->findChild<QAction*>(command)->isEnabled()) << command;

    Start();
    Will_type_password("se,same");
    window = Choose("Q420");
    ASSERT_TRUE(window && window->workspace().full_access());
    responder.On_dialog("password_setup", [](QDialog& dialog) {
        Expect_masked(dialog, {"password", "password_again"});
        User(dialog).Type("password", "other");
        User(dialog).Enter("password_again", "otter");
        EXPECT_TRUE(dialog.isVisible());
        User(dialog).Enter("password_again", "other");
    });
    Trigger(*window, "mnupass");

    Start();
    EXPECT_FALSE(Choose("Q420"));
    EXPECT_THAT(responder.Take_messages(), ElementsAre("Incorrect Password"));
    EXPECT_TRUE(finished);
}

TEST(Settings, SenselessFieldsTakeTheirDefaults) {
    for (const char* line : {"", ",,,", "\"\",x,y,999", "\"\",-1"}) {
        const Settings settings = Parse_settings(line);
        EXPECT_FALSE(settings.Asks_for_password()) << line;
        EXPECT_EQ(settings.comm_port, 2) << line;
    }
    EXPECT_EQ(Parse_settings("\"\",0,1,256").comm_port, 256);
    EXPECT_FALSE(Parse_settings("\"pbkdf2-sha256$0$$\",-1").Password_is(""));
}

TEST(Settings, PasswordsAreCheckedAgainstTheStandardKeyDerivation) {
    // Published vectors for PBKDF2-HMAC-SHA256, salt "salt": a file from any build must still open.
    const struct {
        const char* rounds;
        const char* key;
    } vectors[] = {
        {"1", "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"},
        {"4096", "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"},
    };
    for (const auto& vector : vectors) {
        const Settings settings = Parse_settings(
            QString("\"pbkdf2-sha256$%1$73616c74$%2\",-1").arg(vector.rounds, vector.key).toUtf8());
        EXPECT_TRUE(settings.Password_is("password")) << vector.rounds;
        EXPECT_FALSE(settings.Password_is("Password")) << vector.rounds;
    }
}

/// A password kept with the salt "salt".
Settings With_password(const QString& rounds, const QString& key) {
    return {.password_hash = QString("pbkdf2-sha256$%1$73616c74$%2").arg(rounds, key)};
}

TEST(Settings, ARoundCountFarAboveOursMatchesNoPassword) {
    // The true keys of "password" at counts just above four times ours and at the one that held
    // the start up for twenty seconds: a file may ask for them, but they are never derived.
    const std::pair<const char*, const char*> too_many[] = {
        {"800001", "4b0c24048f829e03d79020274c36dea28c0711bc31b56d01a0d027ec8f4d4a3c"},
        {"10000000", "3c0873fa17659d22450cfcc4a7dd8e51e66db276a0d594cc729baba5af5cedd8"},
    };
    for (const auto& [rounds, key] : too_many)
        EXPECT_FALSE(With_password(rounds, key).Password_is("password")) << rounds;
}

TEST(Settings, OnlyTheWholeKeyMatches) {
    const QString key = "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b";
    const QString others[] = {
        "020fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b",
        "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17a",
        key.chopped(2),
        key + "00",
        "",
        key + "$" + key,
    };
    ASSERT_TRUE(With_password("1", key).Password_is("password"));
    for (const QString& other : others)
        EXPECT_FALSE(With_password("1", other).Password_is("password")) << other.toStdString();
}

TEST_F(Program, ASecondLanguageChangesCaptionsAndOptionsAndKeepsTheEdits) {
    Alter("langs2.db",
          {"ALTER TABLE translations ADD french",
           "INSERT INTO translations VALUES ('Hardware', 'Matériel'), ('&New', '&Nouveau'),"
           " ('Off', 'Arrêt'), ('Control Parameters', NULL)"});
    Alter("q420.db", {"ALTER TABLE descriptions ADD french",
                      "UPDATE descriptions SET french = 'Aucune' WHERE english = 'None'"});
    Start();
    MainWindow& window = *Choose("Q420");
    const auto open = [&](const char* name) {
        window.workspace().Open_page(name);
        return User(window.page_area().Window_named(name)->page());
    };
    open("Form1").Type("Text6", "42.5");
    Trigger(window, "mnulang(1)");

    EXPECT_EQ(window.findChild<QAction*>("mnunew")->text(), "&Nouveau");
    EXPECT_EQ(window.page_area().Window_named("Form4")->windowTitle(), "Matériel");
    EXPECT_EQ(window.page_area().Window_named("Form1")->windowTitle(), "Control Parameters");
    EXPECT_EQ(open("Form4").Text("Combo7"), "Aucune");
    EXPECT_EQ(open("Form1").Text("Text11"), "Arrêt");
    EXPECT_EQ(open("Form1").Text("Text6"), "42.5");
    EXPECT_TRUE(window.workspace().changes_made());

    shell.reset();
    Translator learnt(folders);
    learnt.Choose_language(1);
    EXPECT_EQ(learnt.Translate_text("PID settings"), "fr.PID settings");
}

TEST_F(Program, ASecondLanguageReachesEveryPageOfEveryModel) {
    Alter("langs2.db", {"ALTER TABLE translations ADD french",
                        "UPDATE translations SET french = 'fr.' || english"});
    Start();
    for (const Model& model : All_models()) {
        SCOPED_TRACE(model.designation);
        MainWindow& window = *Choose(model.designation);
        Trigger(window, "mnulang(1)");
        const QList<PageWindow*> pages = window.page_area().windows();
        EXPECT_THAT(pages, testing::Not(testing::IsEmpty()));
        for (const PageWindow* page : pages)
            EXPECT_TRUE(page->windowTitle().startsWith("fr.")) << page->windowTitle().toStdString();
        Trigger(window, "mnulang(0)");
        Trigger(window, "mnuclose");
    }
}

TEST(Translator, CarriesOnWhenItsNewRowsCannotBeWritten) {
    const Folders nowhere{"/nonexistent", ScratchFolders().shipped_dir};
    EXPECT_EQ(Translator(nowhere).Translate_text("Unheard of"), "Unheard of");
}

}  // namespace
}  // namespace quillon
