#include "report/ui/page_setup_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <cmath>

#include "report/ui/page_view.h"
#include "report/ui/report_fonts.h"
#include "store/workspace.h"

namespace quillon {
namespace {

int Rounded(double value) {
    return static_cast<int>(std::lrint(value));
}

QString Percent(int margin, int length) {
    const QLocale locale;
    return locale.toString(100.0 * margin / std::max(length, 1), 'f', 2) + locale.percent();
}

}  // namespace

MarginRange Margin_range(int length) {
    return {{Rounded(length / 16.0), Rounded(length / 4.0)}, length / 80};
}

PageSetupWindow::PageSetupWindow(Workspace& workspace, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      workspace_(workspace) {
    setObjectName("Form14");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(workspace.Translate_text("Page Setup"));
    Trailer& trailer = workspace.configuration().trailer();
    geometry_ = Page_geometry(QPrinter(QPrinter::HighResolution), trailer);
    view_ = new PageView(geometry_);

    auto* panel = new QGroupBox;
    panel->setObjectName("Panel3D1");
    auto* grid = new QGridLayout(panel);
    const auto add_margin = [&](int row, const char* caption, const char* caption_name,
                                const char* text_name, const char* bar_name, int length,
                                int& margin) {
        auto* label = new QLabel(workspace.Translate_text(caption));
        label->setObjectName(caption_name);
        auto* text = new QLineEdit;
        text->setObjectName(text_name);
        text->setReadOnly(true);
        text->setAlignment(Qt::AlignRight);
        text->setFixedWidth(fontMetrics().horizontalAdvance("000.00 %") + 12);
        auto* bar = new QScrollBar(Qt::Horizontal);
        bar->setObjectName(bar_name);
        bar->setMinimumWidth(fontMetrics().averageCharWidth() * 30);

        // A stored margin outside the bar's range takes its nearer end, so that what the bar and
        // the box show is what is stored. It is no change to the configuration.
        const MarginRange range = Margin_range(length);
        margin = std::clamp(margin, range.limits.low, range.limits.high);
        {
            const QSignalBlocker quiet(bar);
            bar->setRange(range.limits.low, range.limits.high);
            bar->setPageStep(range.page_step);
            bar->setSingleStep(1);
            bar->setValue(margin);
        }
        connect(bar, &QScrollBar::valueChanged, this, [this, &margin](int value) {
            margin = value;
            Show_margins();
        });
        grid->addWidget(label, row * 2, 0, 1, 2);
        grid->addWidget(text, row * 2 + 1, 0);
        grid->addWidget(bar, row * 2 + 1, 1);
        return text;
    };
    horizontal_text_ = add_margin(0, "Horizontal margin", "Panel3D2", "Text1", "HScroll1",
                                  geometry_.width, trailer.margin_vertical);
    vertical_text_ = add_margin(1, "Vertical margin", "Panel3D3", "Text2", "HScroll2",
                                geometry_.height, trailer.margin_horizontal);

    auto* ok = new QPushButton(workspace.Translate_text("OK"));
    ok->setObjectName("Command3D4");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // OK stands at the top right, the margins at the bottom left, the page between them.
    panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QGridLayout(this);
    layout->addWidget(panel, 1, 0, Qt::AlignLeft | Qt::AlignBottom);
    layout->addWidget(view_, 0, 1, 2, 1);
    layout->addWidget(ok, 0, 2, Qt::AlignRight | Qt::AlignTop);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(0, 1);
    Show_margins();
    resize(sizeHint().boundedTo(screen()->availableSize()));
}

void PageSetupWindow::Show_margins() {
    const Trailer& trailer = workspace_.configuration().trailer();
    horizontal_text_->setText(Percent(trailer.margin_vertical, geometry_.width));
    vertical_text_->setText(Percent(trailer.margin_horizontal, geometry_.height));
    view_->Show_margins(trailer.margin_horizontal, trailer.margin_vertical);
}

}  // namespace quillon
