#include "comms/ui/progress_box.h"

#include <QGridLayout>

namespace quillon {

ProgressBox::ProgressBox(Translator& translator, QWidget* parent)
    : QDialog(parent, Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      translator_(translator),
      label_(new QLabel(translator.Translate_text("Percent complete"))),
      percentage_(new QLabel("0%")),
      gauge_(new QProgressBar) {
    setObjectName("Form18");
    setWindowModality(Qt::WindowModal);
    percentage_->setObjectName("Text1");
    percentage_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gauge_->setObjectName("Gauge1");
    gauge_->setTextVisible(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(label_, 0, 0);
    layout->addWidget(percentage_, 0, 1);
    layout->addWidget(gauge_, 1, 0, 1, 2);

    // Wide enough for the longest caption, and the same size with the gauge as without.
    setFixedSize(sizeHint().expandedTo({fontMetrics().averageCharWidth() * 55, 0}));
}

void ProgressBox::Show_box(const QString& caption) {
    setWindowTitle(translator_.Translate_text(caption));
    show();
}

void ProgressBox::Hide_gauge_until_accepted() {
    label_->setText("Please Wait");
    percentage_->hide();
    gauge_->hide();
}

void ProgressBox::Show_block_accepted() {
    label_->setText("Pecentage Complete");
    percentage_->show();
    gauge_->show();
}

void ProgressBox::Set_gauge_range(AddressRange range) {
    gauge_->setRange(range.first, range.last);
}

// Redrawing for each of thousands of addresses would slow the transfer.
void ProgressBox::Show_position(int address, double fraction) {
    const QString percentage = QString("%1%").arg(qRound(100 * fraction));
    if (percentage != percentage_->text() || address == gauge_->maximum()) {
        percentage_->setText(percentage);
        gauge_->setValue(address);
    }
}

}  // namespace quillon
