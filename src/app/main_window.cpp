#include "app/main_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include "app/card_commands.h"
#include "app/file_commands.h"
#include "app/help_commands.h"
#include "app/page_area.h"
#include "app/report_commands.h"
#include "app/settings_commands.h"
#include "app/start_choice.h"
#include "app/transfer_commands.h"
#include "core/ui/messages.h"

namespace quillon {
namespace {

constexpr QSize preferred_size(1366, 768);
// Room for a title bar and borders, which the window manager adds only once the window is shown.
constexpr QSize frame_allowance(16, 64);

}  // namespace

MainWindow::MainWindow(const Model& model, Access access, const Folders& folders,
                       Settings& settings, Translator& translator, Ports& ports)
    : workspace_(model, folders, translator, access),
      settings_(settings),
      ports_(ports),
      page_area_(std::make_unique<PageArea>(workspace_)),
      toolbar_(addToolBar("")),
      status_panel_(new QLabel) {
    setObjectName("MDIForm1");
    setCentralWidget(page_area_.get());
    setContextMenuPolicy(Qt::NoContextMenu);
    resize(preferred_size.boundedTo(screen()->availableSize()));
    toolbar_->setMovable(false);

    status_panel_->setObjectName("Panel3D1");
    status_panel_->setTextFormat(Qt::PlainText);
    status_panel_->setIndent(6);
    statusBar()->addWidget(status_panel_, 1);

    // The start choice lists its commands in the order in which they are added.
    QMenu& file_menu = Add_menu("&File");
    Add_file_commands(*this, file_menu);
    Add_transfer_commands(*this);
    Add_card_commands(*this, file_menu);
    Add_closing_commands(*this, file_menu);
    Add_report_commands(*this);
    Add_settings_commands(*this);
    Add_windows_menu();
    Add_help_commands(*this);
    Translate_commands();

    connect(&workspace_, &EditContext::records_changed, this, &MainWindow::Show_status);
    connect(&workspace_, &EditContext::changes_made_changed, this, &MainWindow::Show_status);
    page_area_->Load_page_set(0);
    Show_status();
}

void MainWindow::Show_on_screen() {
    const QRect area = screen()->availableGeometry();
    const QSize framed = preferred_size + frame_allowance;
    if (framed.width() > area.width() || framed.height() > area.height())
        return showMaximized();

    resize(preferred_size);
    QRect frame({}, framed);
    frame.moveCenter(area.center());
    move(frame.topLeft());
    show();
}

MainWindow::~MainWindow() {
    workspace_.disconnect(this);
}

QMenu& MainWindow::Add_menu(const char* title) {
    QMenu* menu = menuBar()->addMenu(title);
    english_texts_.append({menu->menuAction(), title});
    return *menu;
}

QAction& MainWindow::Add_command(QMenu& menu, const Command& command, Action run) {
    QAction* action = menu.addAction(command.text);
    action->setObjectName(command.name);
    action->setShortcut(command.shortcut);
    english_texts_.append({action, command.text});
    if (command.start_choice)
        start_choices_.append({action, command.start_choice});

    if (command.icon) {
        action->setIcon(Make_icon(*command.icon));
        const QList<QAction*> buttons = toolbar_->actions();
        if (!buttons.isEmpty() && buttons.last()->parent() != &menu)
            toolbar_->addSeparator();
        toolbar_->addAction(action);
    }

    connect(action, &QAction::triggered, this, [this, run = std::move(run)] {
        workspace_.Commit_pending_edit();
        Run_guarded(this, run);
    });
    return *action;
}

void MainWindow::Add_windows_menu() {
    QMenu& menu = Add_menu("&Windows");
    menu.setObjectName("mnuwindows");
    connect(&menu, &QMenu::aboutToShow, this, [this, &menu] {
        menu.clear();
        for (PageWindow* window : page_area_->windows()) {
            QAction* entry = menu.addAction(Without_mnemonic(window->windowTitle()), window,
                                            &PageWindow::Bring_up);
            entry->setCheckable(true);
            entry->setChecked(window == page_area_->currentSubWindow() && !window->isMinimized());
        }
    });
}

void MainWindow::Show_start_choice() {
    if (QAction* chosen = Ask_start_choice(this, workspace_.translator(), start_choices_))
        chosen->trigger();
}

void MainWindow::Close_instrument() {
    select_new_instrument_ = true;
    select_new_instrument_ = close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (Refuse_during_transfer(*this))
        return;
    Run_guarded(this, [&] {
        event->setAccepted(Offer_to_save(*this, "Changes have been made, save before exit?"));
    });
    if (event->isAccepted())
        Q_EMIT closed(select_new_instrument_);
}

void MainWindow::Follow_language() {
    workspace_.Follow_language();
    Translate_commands();
    page_area_->Reload_model_forms();
    Show_status();
}

void MainWindow::Translate_commands() {
    for (const auto& [action, english] : english_texts_)
        action->setText(workspace_.Translate_text(english));
}

void MainWindow::Show_status() {
    status_panel_->setText(workspace_.configuration().trailer().config_title + "    (" +
                           workspace_.file_title() + ')');

    const QString mode =
        workspace_.full_access() ? "" : " (" + workspace_.Translate_text("Read Only") + ')';
    setWindowTitle(QString("%1[*]%2 - %3").arg(workspace_.model().designation, mode, product_name));
    setWindowModified(workspace_.changes_made() && workspace_.full_access());
}

}  // namespace quillon
