#include "comms/ui/progress_box.h"

#include <QVBoxLayout>

namespace quillon {

ProgressBox::ProgressBox(Translator& translator, QWidget* parent)
    : QDialog(parent, Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      translator_(translator),
      label_(new QLabel(translator.Translate_text("Percent complete"))),
      percentage_(new QLabel("0%")),
      frame_(new QFrame),
      gauge_(new QProgressBar) {
    setObjectName("Form18");
    setWindowModality(Qt::WindowModal);
    label_->setObjectName("Panel3D2");
    label_->setAlignment(Qt::AlignCenter);
    percentage_->setObjectName("Text1");
    percentage_->setAlignment(Qt::AlignCenter);
    frame_->setObjectName("Frame3D1");
    frame_->setFrameShape(QFrame::StyledPanel);
    gauge_->setObjectName("Gauge1");
    gauge_->setTextVisible(false);

    auto* framed = new QVBoxLayout(frame_);
    framed->addWidget(gauge_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(percentage_);
    layout->addWidget(frame_);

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
    frame_->hide();
}

void ProgressBox::Show_block_accepted() {
    label_->setText("Pecentage Complete");
    percentage_->show();
    frame_->show();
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
