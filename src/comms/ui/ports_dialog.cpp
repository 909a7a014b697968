#include "comms/ui/ports_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace quillon {
namespace {

QString Port_name(int port) {
    return QString("Comm%1").arg(port);
}

QRadioButton* Option_button(int index, const QString& caption) {
    auto* button = new QRadioButton(caption);
    button->setObjectName(QString("Option3D1(%1)").arg(index));
    return button;
}

QLabel* Device_label(const QString& device) {
    auto* label = new QLabel(device);
    label->setTextFormat(Qt::PlainText);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

}  // namespace

PortsDialog::PortsDialog(Ports& ports, int& comm_port, int baud_rate, Translator& translator,
                         QWidget* parent)
    : QDialog(parent, Qt::CustomizeWindowHint | Qt::WindowTitleHint), survey_(ports.link()) {
    setObjectName("Form16");
    setWindowTitle(translator.Translate_text("Ports"));
    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setColumnMinimumWidth(1, fontMetrics().averageCharWidth() * 24);

    if (ports.ports_detected()) {
        for (int port = 1; port <= last_probed_port; ++port) {
            QRadioButton* button = Option_button(port - 1, Port_name(port));
            layout->addWidget(button, port - 1, 0);
            layout->addWidget(Device_label(ports.link().Device_of(port)), port - 1, 1);
            button->setEnabled(ports.Port_takes_output(port, baud_rate));
            button->setChecked(port == comm_port);
            connect(button, &QRadioButton::clicked, this, [&comm_port, port] { comm_port = port; });
        }
    } else {
        auto* no_ports = new QLabel(translator.Translate_text("No ports"));
        no_ports->setObjectName("Label1");
        no_ports->setAlignment(Qt::AlignCenter);
        no_ports->setFrameShape(QFrame::StyledPanel);
        no_ports->setMargin(fontMetrics().height());
        layout->addWidget(no_ports, 0, 0, 1, 2);
    }

    QRadioButton* other = Option_button(last_probed_port, "Other");
    auto* list = new QComboBox;
    list->setObjectName("OtherCommPorts");
    for (int port = 1; port <= last_port; ++port)
        list->addItem(Port_name(port), port);
    QLabel* listed_device = Device_label({});
    const int row = layout->rowCount();
    layout->addWidget(other, row, 0);
    layout->addWidget(list, row, 1);
    layout->addWidget(listed_device, row + 1, 1);

    other->setChecked(comm_port > last_probed_port);
    list->setCurrentIndex(list->findData(other->isChecked() ? comm_port : ports.listed_port));
    const auto follow_choice = [&ports, other, list, listed_device] {
        list->setEnabled(other->isChecked());
        listed_device->setText(
            other->isChecked() ? ports.link().Device_of(list->currentData().toInt()) : "");
    };
    follow_choice();
    connect(other, &QRadioButton::toggled, this, follow_choice);
    connect(list, &QComboBox::currentIndexChanged, this, follow_choice);

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(translator.Translate_text("OK"), QDialogButtonBox::AcceptRole)
        ->setObjectName("Command3D1");
    layout->addWidget(buttons, row + 2, 0, 1, 2);
    connect(buttons, &QDialogButtonBox::accepted, this, [this, &ports, &comm_port, other, list] {
        if (other->isChecked() && list->currentIndex() >= 0)
            comm_port = ports.listed_port = list->currentData().toInt();
        accept();
    });
}

}  // namespace quillon
