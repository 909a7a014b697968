#include "app/settings_commands.h"

#include <QActionGroup>
#include <QMenu>

#include "app/main_window.h"
#include "app/password_dialogs.h"
#include "core/ui/messages.h"

namespace quillon {
namespace {

void Choose_language(MainWindow& window, int language_index) {
    window.workspace().Commit_pending_edit();
    window.workspace().translator().Choose_language(language_index);
    window.settings().language_index = language_index;
    window.Follow_language();
}

void Add_language_menu(MainWindow& window, QMenu& parent) {
    auto* menu = new QMenu(&parent);
    window.Add_command(parent, {"mnulang", "&Language"}, [] {}).setMenu(menu);

    const Translator& translator = window.workspace().translator();
    auto* group = new QActionGroup(menu);
    for (int index = 0; index < translator.languages().size(); ++index) {
        const QString& column = translator.languages()[index];
        QAction* entry =
            menu->addAction(Without_mnemonic(column.left(1).toUpper() + column.mid(1)));
        entry->setObjectName(QString("mnulang(%1)").arg(index));
        entry->setActionGroup(group);
        entry->setCheckable(true);
        entry->setChecked(index == translator.language_index());
        QObject::connect(entry, &QAction::triggered, &window, [&window, index] {
            Run_guarded(&window, [&] { Choose_language(window, index); });
        });
    }
}

void Edit_password(MainWindow& window) {
    Workspace& workspace = window.workspace();
    if (const auto changed = Ask_new_password(&window, workspace.translator(), window.settings())) {
        Save_settings(*changed, workspace.folders());
        window.settings() = *changed;
    }
}

}  // namespace

void Add_settings_commands(MainWindow& window) {
    QMenu& menu = window.Add_menu("&Settings");
    Add_language_menu(window, menu);
    window.Add_command(menu, {"mnupass", "Start-up &password"}, [&] { Edit_password(window); })
        .setEnabled(window.workspace().full_access());
}

}  // namespace quillon
