// Renders the windows of a model to PNG files, to be looked at.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <iostream>

#include "app/look.h"
#include "app/main_window.h"
#include "app/page_area.h"
#include "app/password_dialogs.h"
#include "app/start_window.h"
#include "comms/ui/address_question.h"
#include "comms/ui/detection_panel.h"
#include "comms/ui/progress_box.h"
#include "controller/basic/template_rules.h"
#include "core/error.h"
#include "report/report_text.h"
#include "report/ui/report_fonts.h"
#include "report/ui/report_printing.h"

using namespace quillon;

namespace {

void Settle() {
    for (int round = 0; round < 4; ++round)
        QApplication::processEvents();
}

/// A machine with two adapters, to which nothing is connected.
struct TwoAdapters : Link {
    QString Device_of(int port) const override {
        return port <= 2 ? QString("/dev/ttyUSB%1").arg(port - 1) : QString();
    }
    bool Open(int port, int) override { return port <= 2; }
    void Close() override {}
    bool Send_to_port(const QByteArray&) override { return true; }
    qsizetype Bytes_waiting() const override { return 0; }
    QByteArray Read_waiting() override { return {}; }
    void Discard_input() override {}
};

class Gallery {
public:
    Gallery(const Model& model, const QDir& output, Access access)
        : folders_{work_dir_.path(), Folders::Of_this_program().shipped_dir},
          translator_(folders_),
          window_(model, access, folders_, settings_, translator_, ports_),
          prefix_(output.filePath(model.designation)) {
        window_.resize(1366, 768);
        window_.show();
    }

    /// "database name=raw value"
    void Set(const QString& assignment) {
        for (const Parameter& parameter : window_.workspace().configuration().parameters()) {
            if (parameter.number() && parameter.row().name.compare(assignment.section('=', 0, 0),
                                                                   Qt::CaseInsensitive) == 0)
                return parameter.number()->Set(assignment.section('=', 1).toInt());
        }
        throw Error("There is no such parameter: " + assignment);
    }

    /// `picks` are "Combo1=3" for the fourth entry of a list, or the name of a button.
    void Take_page(const QString& name, const QStringList& picks = {}) {
        window_.workspace().Open_page(name);
        PageWindow* page = window_.page_area().Window_named(name);
        if (!page)
            throw Error("There is no such page: " + name);
        for (const QString& pick : picks)
            Pick(page->page(), pick);

        Take(*page, name);
        if (page->page().height() > page->height() || page->page().width() > page->width())
            std::cout << name.toStdString() << " does not fit the main window\n";
        page->showMinimized();
    }

    void Take_all_pages() {
        PageArea& area = window_.page_area();
        for (int set = 0; set < std::ssize(area.page_sets()); ++set) {
            area.Load_page_set(set);
            Take(window_, QString("MDIForm1-%1").arg(set + 1));
            for (const PageWindow* page : area.windows()) {
                if (const QString name = page->page().objectName(); name != "Form43")
                    Take_page(name);
            }
        }
        for (const QString& name : Pages_outside_sets(window_.workspace().model()))
            if (std::unique_ptr<Page>(Make_page_named(name, window_.workspace())))
                Take_page(name);
    }

    void Take_block_diagrams() {
        Workspace& workspace = window_.workspace();
        if (workspace.model().family != Family::controller)
            return;

        ControllerStore& store = workspace.controller_store();
        for (const int number : Build_template_list(store, workspace.model())) {
            store.template_application.Set(number);
            Apply_template_defaults(store);
            workspace.Open_page("Form64");
            Take(*window_.page_area().Window_named("Form64"),
                 QString("Form64-%1").arg(number, 2, 10, QChar('0')));
            workspace.Close_page("Form64");
        }
    }

    void Take_dialogs() {
        StartWindow start_window(translator_);
        start_window.show();
        Take(start_window, "Form2");
        QTimer::singleShot(0, &start_window, [&] { Take(start_window, "Form2-Panel3D3"); });
        Detect_ports_behind_panel(start_window, ports_, settings_.comm_port, translator_);
        Take_dialog([this] { Ask_password(&window_, translator_, settings_); });
        Take_dialog([this] { window_.Show_start_choice(); });
        for (const char* command : {"mnupass", "mnuport", "mnuhelp"})
            Take_dialog([&] { window_.findChild<QAction*>(command)->trigger(); });
        Take_dialog([this] { Confirm_addresses(&window_, window_.workspace()); });

        // The report's windows stay open beside the main window until their OK.
        for (const char* command : {"mnuprev", "mnusetup", "mnucon"}) {
            window_.findChild<QAction*>(command)->trigger();
            Settle();
            for (QDialog* dialog : window_.findChildren<QDialog*>()) {
                if (dialog->isVisible()) {
                    Take(*dialog, dialog->objectName() + '-' + command);
                    dialog->accept();
                }
            }
        }
        Print_report_to_pdf();

        ProgressBox progress(translator_, &window_);
        progress.Show_box("Uploading");
        progress.Set_gauge_range({0, 100});
        progress.Show_position(40, 0.4);
        Take(progress, progress.objectName());
    }

private:
    void Print_report_to_pdf() {
        Workspace& workspace = window_.workspace();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(prefix_ + "-report.pdf");
        const Trailer& trailer = workspace.configuration().trailer();
        const ReportFonts fonts(trailer.report_font);
        Print_pages(printer,
                    Lay_out_report(Build_report_text(workspace), Page_geometry(printer, trailer),
                                   fonts, ReportMedium::paper),
                    fonts, translator_, &window_);
    }

    static void Pick(const Page& page, const QString& pick) {
        auto* widget = page.findChild<QWidget*>(pick.section('=', 0, 0));
        if (auto* list = qobject_cast<QComboBox*>(widget))
            Q_EMIT list->activated(pick.section('=', 1).toInt());
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->click();
        else
            throw Error("There is no such list or button: " + pick);
    }

    /// Takes and closes the dialog that `open` shows, modal or not.
    void Take_dialog(const Action& open) {
        QTimer::singleShot(0, &window_, [this] {
            for (QDialog* dialog : window_.findChildren<QDialog*>()) {
                if (dialog->isVisible()) {
                    const QString name = dialog->objectName();
                    Take(*dialog, name.isEmpty() ? "message" : name);
                    dialog->done(QDialog::Rejected);
                }
            }
        });
        open();
        Settle();
    }

    void Take(QWidget& widget, const QString& name) {
        Settle();
        const QString path = QString("%1-%2.png").arg(prefix_, name);
        if (!widget.grab().save(path))
            throw Error("Cannot write " + path);
    }

    QTemporaryDir work_dir_;
    Folders folders_;
    Settings settings_;
    Translator translator_;
    TwoAdapters link_;
    SystemClock clock_;
    Ports ports_{link_, clock_};
    MainWindow window_;
    QString prefix_;
};

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    const QApplication application(argc, argv);
    Set_up_application();

    QCommandLineParser parser;
    parser.setApplicationDescription("Renders the windows of a model to PNG files.");
    parser.addHelpOption();
    parser.addPositionalArgument("model", "Such as Q420.");
    parser.addPositionalArgument("folder", "Where the pictures go.");
    parser.addOptions({
        {"set", "Sets a parameter first. May be repeated.", "name=raw value"},
        {"page", "Renders this page only.", "Form4"},
        {"pick", "With --page: picks a list entry or clicks a button. May be repeated.",
         "Combo1=3"},
        {"read-only", "Renders in read-only mode."},
    });
    parser.process(application);
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() != 2)
        parser.showHelp(2);

    try {
        QDir().mkpath(arguments[1]);
        Gallery gallery(Model_named(arguments[0]), arguments[1],
                        parser.isSet("read-only") ? Access::read_only : Access::full);
        for (const QString& assignment : parser.values("set"))
            gallery.Set(assignment);

        if (parser.isSet("page")) {
            gallery.Take_page(parser.value("page"), parser.values("pick"));
        } else {
            gallery.Take_all_pages();
            gallery.Take_block_diagrams();
            gallery.Take_dialogs();
        }
    } catch (const Error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
