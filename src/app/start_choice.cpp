#include "app/start_choice.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace quillon {

QAction* Ask_start_choice(QWidget* parent, Translator& translator,
                          const QList<std::pair<QAction*, const char*>>& choices) {
    QDialog dialog(parent);
    dialog.setObjectName("Form15");
    dialog.setWindowTitle(translator.Translate_text("Start"));

    auto* layout = new QVBoxLayout(&dialog);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(
        new QLabel(translator.Translate_text("Which configuration do you want to edit?")));

    QAction* chosen = nullptr;
    for (const auto& [action, caption] : choices) {
        auto* button = new QPushButton(action->icon(), translator.Translate_text(caption));
        button->setObjectName(action->objectName());
        button->setIconSize({24, 24});
        button->setMinimumHeight(40);
        layout->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, &dialog, [&, action = action] {
            chosen = action;
            dialog.accept();
        });
    }
    dialog.exec();
    return chosen;
}

}  // namespace quillon
