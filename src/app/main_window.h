#pragma once

#include <QMainWindow>
#include <memory>
#include <optional>

#include "app/icons.h"
#include "app/settings.h"
#include "core/ui/dynamic.h"
#include "store/workspace.h"

class QLabel;

namespace quillon {

class PageArea;
class Ports;

/// An entry of a menu.
struct Command {
    const char* name;  ///< The action's object name.
    const char* text;
    std::optional<Icon> icon = {};  ///< With one, it is on the toolbar too.
    QKeySequence shortcut = {};
    const char* start_choice = nullptr;  ///< With this caption, it is offered at the start.
};

/// The window of one instrument. The commands of each menu live in a file of their own.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    /// Throws if the model's database or standard configuration cannot be used.
    MainWindow(const Model& model, Access access, const Folders& folders, Settings& settings,
               Translator& translator, Ports& ports);
    ~MainWindow() override;

    Workspace& workspace() { return workspace_; }
    Settings& settings() const { return settings_; }
    Ports& ports() const { return ports_; }
    PageArea& page_area() const { return *page_area_; }
    QLabel& status_panel() const { return *status_panel_; }

    QMenu& Add_menu(const char* title);
    /// Typed text is committed before `run`, and an Error that it throws is shown.
    QAction& Add_command(QMenu& menu, const Command& command, Action run);

    /// Asks how to begin: with the standard configuration, a file, an upload ...
    /// Shows the window within the screen's available area, maximised on a small screen.
    void Show_on_screen();
    void Show_start_choice();

    /// Closes the window, if the user agrees, to go back to the choice of model.
    void Close_instrument();

    /// Shows everything in the translator's language.
    void Follow_language();

Q_SIGNALS:
    void closed(bool select_new_instrument);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Add_windows_menu();
    void Show_status();
    void Translate_commands();

    Workspace workspace_;
    Settings& settings_;
    Ports& ports_;
    std::unique_ptr<PageArea> page_area_;  // The pages must go before their records do.
    QToolBar* toolbar_;
    QLabel* status_panel_;
    QList<std::pair<QAction*, const char*>> english_texts_;
    QList<std::pair<QAction*, const char*>> start_choices_;
    bool select_new_instrument_ = false;
};

}  // namespace quillon
