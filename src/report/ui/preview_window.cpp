#include "report/ui/preview_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>

#include "core/ui/messages.h"
#include "report/ui/page_view.h"
#include "report/ui/report_printing.h"
#include "store/workspace.h"

namespace quillon {
namespace {

QPushButton* Button(const char* name, const QString& caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// Laid out for the printer that the print dialog offers first.
PageGeometry Default_geometry(const Trailer& trailer) {
    const QPrinter printer(QPrinter::HighResolution);
    return Page_geometry(printer, trailer);
}

}  // namespace

PreviewWindow::PreviewWindow(Workspace& workspace, const QString& text, Export export_to_word,
                             QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      workspace_(workspace),
      text_(text),
      fonts_(workspace.configuration().trailer().report_font) {
    setObjectName("Form14");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(workspace.Translate_text("Print Preview"));

    const PageGeometry geometry = Default_geometry(workspace.configuration().trailer());
    pages_ = Lay_out_report(text_, geometry, fonts_);
    view_ = new PageView(geometry, fonts_);

    previous_ = Button("Command3D5", workspace.Translate_text("<< Prev"));
    next_ = Button("Command3D6", workspace.Translate_text("Next >>"));
    QPushButton* word = Button("Command3D2", workspace.Translate_text("Export to &word"));
    QPushButton* print = Button("Command3D1", workspace.Translate_text("&Print"));
    QPushButton* ok = Button("Command3D4", workspace.Translate_text("OK"));
    ok->setDefault(true);
    page_count_ = new QLabel;
    page_count_->setObjectName("Label1");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(previous_);
    buttons->addWidget(next_);
    buttons->addWidget(page_count_);
    buttons->addStretch();
    buttons->addWidget(word);
    buttons->addWidget(print);
    buttons->addSpacing(fontMetrics().averageCharWidth() * 3);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(view_, 1);

    connect(previous_, &QPushButton::clicked, this, [this] { Turn_to(current_page_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { Turn_to(current_page_ + 1); });
    connect(print, &QPushButton::clicked, this,
            [this] { Run_guarded(this, [this] { Print_report(this, workspace_, text_); }); });
    connect(word, &QPushButton::clicked, this, [this, export_to_word = std::move(export_to_word)] {
        Run_guarded(this, [&] { export_to_word(text_); });
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    Turn_to(0);
    resize(sizeHint().boundedTo(screen()->availableSize()));
}

void PreviewWindow::Turn_to(int page) {
    current_page_ = std::clamp(page, 0, static_cast<int>(pages_.size()) - 1);
    view_->Show_page(&pages_[static_cast<std::size_t>(current_page_)]);
    previous_->setEnabled(current_page_ > 0);
    next_->setEnabled(current_page_ + 1 < std::ssize(pages_));
    page_count_->setText(
        workspace_.Translate_text("Page %1 of %2").arg(current_page_ + 1).arg(pages_.size()));
}

}  // namespace quillon
