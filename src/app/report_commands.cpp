#include "app/report_commands.h"

#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QMenu>
#include <algorithm>
#include <cmath>
#include <functional>

#include "app/file_dialogs.h"
#include "app/icons.h"
#include "app/main_window.h"
#include "core/ui/busy_pointer.h"
#include "core/ui/messages.h"
#include "report/report_exports.h"
#include "report/report_text.h"
#include "report/ui/contents_dialog.h"
#include "report/ui/preview_window.h"
#include "report/ui/report_printing.h"

namespace quillon {
namespace {

// Only the chosen file is written: the configuration keeps the name that Save uses. The menu's
// export proposes the name of the file last opened or saved, the preview's the file dialog's.
// The text is made once a file is chosen, so that a cancel builds nothing. A document that
// cannot be written is a warning, not an error of the program's, and it gives the cause.
void Export_to_word(MainWindow& window, const std::function<QString()>& text,
                    const QString& proposed_name) {
    Workspace& workspace = window.workspace();
    const QString path = Ask_file_to_write(window, "Word document title",
                                           {workspace.Translate_text("Word files"), "doc"},
                                           Change_extension(proposed_name, "doc"));
    if (path.isEmpty())
        return;
    QString failure;
    {
        const BusyPointer busy;
        const QString report = text();
        try {
            Export_report_to_word(report, workspace.configuration().trailer().report_font.name,
                                  path);
        } catch (const Error& error) {
            failure = error.message();
        }
    }
    if (!failure.isEmpty())  // with the arrow back over the box
        Show_message(&window, QMessageBox::Warning, company_name, failure);
}

void Export_text(MainWindow& window) {
    Workspace& workspace = window.workspace();
    const QString path =
        Ask_file_to_write(window, "Text file name", {workspace.Translate_text("Text files"), "txt"},
                          Change_extension(File_dialog_name(workspace), "txt"));
    if (path.isEmpty())
        return;
    const BusyPointer busy;
    Export_report_text_file(Build_report_text(workspace), path);
}

// Preview and page set-up share one window. Opening either while it stands open brings it to
// the front, and the opener's entry point turns it wholly to its own mode.
PreviewWindow& Report_window(MainWindow& window, PreviewWindow::Mode mode) {
    PreviewWindow* open = nullptr;
    for (auto* candidate : window.findChildren<PreviewWindow*>("Form14"))
        if (candidate->isVisible())
            open = candidate;
    if (!open) {
        const BusyPointer busy;
        PreviewWindow::Buttons buttons{
            .export_to_word =
                [&window](const QString& text) {
                    Export_to_word(
                        window, [&text] { return text; }, File_dialog_name(window.workspace()));
                },
            .print_picture = Make_icon(Icon::print),
            .word_picture = Make_icon(Icon::document),
        };
        open = new PreviewWindow(window.workspace(), mode, std::move(buttons), &window);
        open->show();
    }
    open->raise();
    open->activateWindow();
    return *open;
}

void Open_preview(MainWindow& window) {
    PreviewWindow& preview = Report_window(window, PreviewWindow::Mode::print_preview);
    const BusyPointer busy;
    preview.Show_report(Build_report_text(window.workspace()));
}

void Open_contents(MainWindow& window) {
    if (auto* open = window.findChild<ContentsDialog*>("Form13")) {
        open->raise();
        return;
    }
    auto* dialog = new ContentsDialog(
        window.workspace(), [&window] { Run_guarded(&window, [&] { Open_preview(window); }); },
        &window);
    dialog->show();
}

// The printer's questions come after it, under the arrow.
QString Report_text_under_hourglass(Workspace& workspace) {
    const BusyPointer busy;
    return Build_report_text(workspace);
}

// The family's own name for the face that the settings select. The dialog knows a face by that
// name alone and, missing it, opens on the family's first face, which may be a condensed italic.
QString Style_name(const QFont& font) {
    const QString family = font.family();
    const QStringList styles = QFontDatabase::styles(family);
    const QString matched = QFontInfo(font).styleName();
    if (styles.contains(matched))
        return matched;
    const auto selected = std::ranges::find_if(styles, [&](const QString& style) {
        const QFont face = QFontDatabase::font(family, style, font.pointSize());
        return face.bold() == font.bold() && face.italic() == font.italic();
    });
    return selected == styles.end() ? matched : *selected;
}

void Choose_font(MainWindow& window) {
    Workspace& workspace = window.workspace();
    ReportFont& chosen = workspace.configuration().trailer().report_font;
    QFont initial(chosen.name, std::max(chosen.size, 1));
    initial.setBold(chosen.bold.Is_on());
    initial.setItalic(chosen.italic.Is_on());
    initial.setUnderline(chosen.underline.Is_on());
    initial.setStrikeOut(chosen.strikethru.Is_on());
    initial.setStyleName(Style_name(initial));

    QFontDialog dialog(initial, &window);
    dialog.setObjectName("FontDialog");
    dialog.setWindowTitle(workspace.Translate_text("Font"));
    const QFont shown = dialog.currentFont();
    if (dialog.exec() != QDialog::Accepted)
        return;
    // What is left as the dialog showed it stays as stored: a family or face that this system
    // lacks is shown as the nearest one it has, which OK must not store unasked.
    const QFont font = dialog.selectedFont();
    const auto points = [](const QFont& font) {
        return static_cast<int>(std::lrint(font.pointSizeF()));
    };
    const bool same_family = font.family() == shown.family();
    const bool same_face =
        same_family && font.bold() == shown.bold() && font.italic() == shown.italic();
    chosen = {same_family ? chosen.name : font.family(),
              points(font) == points(shown) ? chosen.size : points(font),
              same_face ? chosen.bold : chosen.bold.Turned(font.bold()),
              same_face ? chosen.italic : chosen.italic.Turned(font.italic()),
              chosen.underline.Turned(font.underline()),
              chosen.strikethru.Turned(font.strikeOut())};
}

}  // namespace

void Add_report_commands(MainWindow& window) {
    QMenu& menu = window.Add_menu("&Report");

    window.Add_command(menu, {"mnurep", "Print &report", Icon::print, QKeySequence::Print}, [&] {
        Workspace& workspace = window.workspace();
        Print_report(&window, workspace, Report_text_under_hourglass(workspace));
    });
    window.Add_command(menu, {"mnuprev", "&Print Preview", Icon::preview},
                       [&] { Open_preview(window); });
    window.Add_command(menu, {"mnusetup", "&Page setup"}, [&] {
        Report_window(window, PreviewWindow::Mode::page_setup).Set_up_page();
    });
    window.Add_command(menu, {"mnufont", "&Font"}, [&] { Choose_font(window); });
    menu.addSeparator();
    window.Add_command(menu, {"mnucon", "&Report contents", Icon::contents},
                       [&] { Open_contents(window); });
    window.Add_command(menu, {"mnutitle", "&Title and description"},
                       [&] { window.workspace().Open_page("Form11"); });
    menu.addSeparator();
    window.Add_command(menu, {"mnuextex", "&Export text"}, [&] { Export_text(window); });
    window.Add_command(menu, {"mnuword", "Export to &word"}, [&] {
        Workspace& workspace = window.workspace();
        Export_to_word(
            window, [&] { return Build_report_text(workspace); }, workspace.file_title());
    });
}

}  // namespace quillon
