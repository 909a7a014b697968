#include "app/help_commands.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMenu>
#include <QTextBrowser>

#include "app/main_window.h"

namespace quillon {
namespace {

constexpr auto viewer_name = "help_viewer";

QDialog* Make_help_viewer(MainWindow& window) {
    const Workspace& workspace = window.workspace();
    const Folders& folders = workspace.folders();
    const QByteArray text = Read_file(folders.Data_file(workspace.model().Help_file())) + '\n' +
                            Read_file(folders.Data_file("help/general.md"));

    auto* viewer = new QDialog(&window);
    viewer->setObjectName(viewer_name);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setWindowTitle(workspace.Translate_text("Help"));
    viewer->resize(680, 600);

    auto* browser = new QTextBrowser;
    browser->document()->setDocumentMargin(16);
    browser->setMarkdown(QString::fromUtf8(text));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QObject::connect(buttons, &QDialogButtonBox::rejected, viewer, &QDialog::reject);

    auto* layout = new QVBoxLayout(viewer);
    layout->addWidget(browser);
    layout->addWidget(buttons);
    return viewer;
}

void Show_help(MainWindow& window) {
    auto* viewer = window.findChild<QDialog*>(viewer_name);
    if (!viewer)
        viewer = Make_help_viewer(window);
    viewer->show();
    viewer->raise();
}

}  // namespace

void Add_help_commands(MainWindow& window) {
    window.Add_command(window.Add_menu("&Help"),
                       {"mnuhelp", "&Contents", Icon::help, QKeySequence::HelpContents},
                       [&] { Show_help(window); });
}

}  // namespace quillon
