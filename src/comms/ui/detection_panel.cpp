#include "comms/ui/detection_panel.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

namespace quillon {

void Detect_ports_behind_panel(QWidget& screen, Ports& ports, int& comm_port,
                               Translator& translator) {
    QWidgetList covered = screen.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    covered.removeIf(
        [](const QWidget* widget) { return widget->isWindow() || !widget->isEnabled(); });

    QWidget* focused = screen.focusWidget();

    QFrame panel(&screen);
    panel.setObjectName("Panel3D3");
    panel.setFrameShape(QFrame::StyledPanel);
    panel.setAutoFillBackground(true);

    // The run of blanks marks the break between two lines.
    auto* label =
        new QLabel(translator
                       .Translate_text(
                           " Auto-Detection Of Communications Ports                    In Progress")
                       .trimmed()
                       .replace(QRegularExpression(" {2,}"), "\n"));
    label->setAlignment(Qt::AlignCenter);
    auto* cancel = new QPushButton(translator.Translate_text("&Cancel"));
    bool autodetect_cancel = false;
    QObject::connect(cancel, &QPushButton::clicked, [&] { autodetect_cancel = true; });

    auto* layout = new QVBoxLayout(&panel);
    layout->setContentsMargins(32, 24, 32, 20);
    layout->setSpacing(16);
    layout->addWidget(label);
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
    panel.adjustSize();
    panel.move(screen.rect().center() - panel.rect().center());
    panel.show();

    for (QWidget* widget : covered)
        widget->setEnabled(false);
    ports.Auto_detect_ports(comm_port, [&] { return autodetect_cancel || !screen.isVisible(); });
    for (QWidget* widget : covered)
        widget->setEnabled(true);
    if (focused)
        focused->setFocus();
}

}  // namespace quillon
