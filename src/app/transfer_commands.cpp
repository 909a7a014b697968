#include "app/transfer_commands.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMenu>

#include "app/file_commands.h"
#include "app/main_window.h"
#include "comms/download.h"
#include "comms/ui/address_question.h"
#include "comms/ui/ports_dialog.h"
#include "comms/ui/progress_box.h"
#include "comms/upload.h"
#include "core/ui/messages.h"

namespace quillon {
namespace {

bool Is_user_input(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::Drop:
            return true;
        default:
            return false;
    }
}

/// Keeps the user's keys and clicks from a window and its pages for as long as it lives, also
/// while the progress box is not open. Message boxes and dialogs are windows of their own.
class InputBarrier : public QObject {
public:
    explicit InputBarrier(QWidget& window) : window_(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* receiver, QEvent* event) override {
        const auto* widget = qobject_cast<QWidget*>(receiver);
        if (!widget || widget->window() != &window_ || !Is_user_input(event->type()))
            return false;
        // A key that the focused widget takes for its own starts no shortcut either.
        event->accept();
        return true;
    }

private:
    QWidget& window_;
};

/// One command's use of the chosen port, with its progress box and messages. An edit made during
/// it would be lost to an upload's load, or would not be what a download sent, so the main window
/// takes none.
class TransferInWindow : private TransferMessages {
public:
    explicit TransferInWindow(MainWindow& window)
        : window_(window),
          barrier_(window),
          instrument_(window.workspace().model(), window.settings().comm_port,
                      window.ports().link(), window.ports().clock()),
          box_(window.workspace().translator(), &window) {
        window_.setCursor(Qt::BusyCursor);
    }
    ~TransferInWindow() override { window_.unsetCursor(); }

    Transfer transfer() { return {instrument_, box_, *this}; }

private:
    void Show_prompt(const QString& title, const QString& text) override {
        Show_message(&window_, QMessageBox::Question, title, text);
    }
    void Show_warning(const QString& english) override {
        quillon::Show_warning(&window_, window_.workspace().translator(), english);
    }
    bool Confirm_addresses() override {
        return quillon::Confirm_addresses(&window_, window_.workspace());
    }

    MainWindow& window_;
    InputBarrier barrier_;
    Instrument instrument_;
    ProgressBox box_;
};

void Upload(MainWindow& window) {
    if (Offer_to_save(window, "Changes have been made, save before upload?"))
        Upload_configuration(window.workspace(), TransferInWindow(window).transfer());
}

void Download(MainWindow& window) {
    Download_configuration(window.workspace(), TransferInWindow(window).transfer());
}

void Choose_port(MainWindow& window) {
    const Workspace& workspace = window.workspace();
    PortsDialog(window.ports(), window.settings().comm_port, workspace.model().baud_rate,
                workspace.translator(), &window)
        .exec();
}

void Test(MainWindow& window) {
    Workspace& workspace = window.workspace();
    if (Test_communications(workspace, TransferInWindow(window).transfer())) {
        Show_message(&window, QMessageBox::Information,
                     workspace.Translate_text("Communications Test"),
                     workspace.Translate_text("Communications Working OK"));
    }
}

class DumpOnDoubleClick : public QObject {
public:
    explicit DumpOnDoubleClick(MainWindow& window) : QObject(&window), window_(window) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonDblClick)
            return false;
        Run_guarded(&window_, [this] { Dump_image_to_file(window_.workspace()); });
        return true;
    }

private:
    MainWindow& window_;
};

}  // namespace

void Add_transfer_commands(MainWindow& window) {
    QMenu& menu = window.Add_menu("&Communications");
    const auto add = [&](const Command& command, void (*run)(MainWindow&)) {
        window.Add_command(menu, command, [&window, run] {
            if (!Refuse_during_transfer(window))
                run(window);
        });
    };
    add({"mnuupld", "&Upload configuration", Icon::upload, {}, "Upload"}, Upload);
    add({"mnudnld", "&Download configuration", Icon::download}, Download);
    menu.addSeparator();
    add({"mnuport", "&Comm port"}, Choose_port);
    add({"mnutest", "Communications &Test"}, Test);

    window.status_panel().installEventFilter(new DumpOnDoubleClick(window));
}

bool Refuse_during_transfer(MainWindow& window) {
    const Workspace& workspace = window.workspace();
    if (!workspace.comms_busy())
        return false;

    // Waiting for the answer would hold the transfer up.
    auto* box =
        new QMessageBox(QMessageBox::Information, company_name,
                        workspace.Translate_text("Please wait until the transfer has finished."),
                        QMessageBox::Ok, &window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return true;
}

}  // namespace quillon
