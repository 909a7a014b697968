#include "report/ui/report_printing.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QVBoxLayout>

#include "core/ui/busy_pointer.h"
#include "core/ui/messages.h"
#include "report/ui/report_fonts.h"
#include "store/workspace.h"

namespace quillon {
namespace {

constexpr auto printer_error = "Printer Error or No Printer Connected.";
constexpr double twips_per_inch = 1440;

/// Says which page is being printed, for as long as it lives.
class PrintingBox : public QDialog {
public:
    PrintingBox(Translator& translator, QWidget* parent)
        : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
          translator_(translator),
          page_(new QLabel) {
        setObjectName("Form10");
        setWindowTitle(translator.Translate_text("Print"));
        auto* layout = new QVBoxLayout(this);
        auto* caption = new QLabel(translator.Translate_text("Printing..."));
        caption->setObjectName("Panel3D2");
        page_->setObjectName("Text1");
        page_->setAlignment(Qt::AlignCenter);
        page_->setMinimumWidth(fontMetrics().averageCharWidth() * 32);
        layout->addWidget(caption);
        layout->addWidget(page_);
        show();
    }

    void Show_page(int number) {
        page_->setText(translator_.Translate_text("Printing page ") + QString(" %1").arg(number));
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    Translator& translator_;
    QLabel* page_;
};

// With no printer installed, the dialog offers a PDF file beside the configuration.
void Suggest_pdf_file(QPrinter& printer, const Workspace& workspace) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        return;
    const QString folder = workspace.file_path().isEmpty()
                               ? workspace.folders().work_dir
                               : QFileInfo(workspace.file_path()).absolutePath();
    const QString name = QFileInfo(workspace.file_title()).completeBaseName();
    printer.setOutputFileName(QDir(folder).filePath((name.isEmpty() ? "newconf" : name) + ".pdf"));
}

}  // namespace

void Print_report(QWidget* parent, Workspace& workspace, const QString& text) {
    if (Show_message(parent, QMessageBox::Question, company_name,
                     workspace.Translate_text("Send report to printer?"),
                     QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) != QMessageBox::Ok)
        return;

    QPrinter printer(QPrinter::HighResolution);
    Suggest_pdf_file(printer, workspace);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName("CMDialog1");
    if (dialog.exec() != QDialog::Accepted)
        return;

    const Trailer& trailer = workspace.configuration().trailer();
    const ReportFonts fonts(trailer.report_font);
    Print_pages(printer,
                Lay_out_report(text, Page_geometry(printer, trailer), fonts, ReportMedium::paper),
                fonts, workspace.translator(), parent);
}

void Print_pages(QPrinter& printer, const std::vector<ReportPage>& pages, const ReportFonts& fonts,
                 Translator& translator, QWidget* parent) {
    const BusyPointer busy;
    PrintingBox box(translator, parent);
    // The pages are laid out from the top left corner of the printable area, the painter's origin.
    printer.setFullPage(false);
    QPainter painter;
    const auto fail = [&] {
        if (painter.isActive())
            printer.abort();
        throw Error(translator.Translate_text(printer_error));
    };
    if (!painter.begin(&printer))
        fail();
    painter.scale(printer.resolution() / twips_per_inch, printer.resolution() / twips_per_inch);

    for (std::size_t index = 0; index < pages.size(); ++index) {
        box.Show_page(static_cast<int>(index) + 1);
        if (index > 0 && !printer.newPage())
            fail();
        Paint_report_page(painter, pages[index], fonts);
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw Error(translator.Translate_text(printer_error));
}

}  // namespace quillon
