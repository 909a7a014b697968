#include "app/shell.h"

#include "app/main_window.h"
#include "app/password_dialogs.h"
#include "app/start_window.h"
#include "comms/ui/detection_panel.h"
#include "core/ui/messages.h"

namespace quillon {

Shell::Shell(const Folders& folders)
    : folders_(folders), settings_(Load_settings(folders)), translator_(folders) {
    translator_.Choose_language(settings_.language_index);
}

Shell::~Shell() = default;

void Shell::Start() {
    Show_picture_screen();
    // Queued, so that closing the screen meanwhile finds an event loop to end.
    QMetaObject::invokeMethod(
        start_window_.get(),
        [this] {
            Detect_ports_behind_panel(*start_window_, ports_, settings_.comm_port, translator_);
        },
        Qt::QueuedConnection);
}

void Shell::Show_picture_screen() {
    start_window_ = std::make_unique<StartWindow>(translator_);
    connect(start_window_.get(), &StartWindow::closed, this, &Shell::Finish, Qt::QueuedConnection);
    connect(start_window_.get(), &StartWindow::model_chosen, this, &Shell::Open_model);
    start_window_->show();
}

void Shell::Open_model(const Model& model) {
    const PasswordAnswer answer = settings_.Asks_for_password()
                                      ? Ask_password(start_window_.get(), translator_, settings_)
                                      : PasswordAnswer::right;
    if (answer == PasswordAnswer::cancelled)
        return;
    if (answer == PasswordAnswer::wrong) {
        Show_warning(start_window_.get(), translator_, "Incorrect Password");
        return Finish();
    }

    const Access access = answer == PasswordAnswer::right ? Access::full : Access::read_only;
    if (!Run_guarded(start_window_.get(), [&] {
            main_window_ = std::make_unique<MainWindow>(model, access, folders_, settings_,
                                                        translator_, ports_);
        }))
        return;

    // Queued, because leaving deletes the window that says so.
    connect(main_window_.get(), &MainWindow::closed, this, &Shell::Leave_model,
            Qt::QueuedConnection);
    main_window_->Show_on_screen();
    start_window_->hide();
    QMetaObject::invokeMethod(main_window_.get(), &MainWindow::Show_start_choice,
                              Qt::QueuedConnection);
}

void Shell::Leave_model(bool select_new_instrument) {
    main_window_.reset();
    if (!select_new_instrument)
        return Finish();
    Run_guarded(nullptr, [this] { Save_settings(settings_, folders_); });
    Show_picture_screen();
}

void Shell::Finish() {
    Run_guarded(nullptr, [this] { Save_settings(settings_, folders_); });
    Q_EMIT finished();
}

}  // namespace quillon
