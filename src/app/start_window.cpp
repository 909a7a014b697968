#include "app/start_window.h"

#include <QGridLayout>
#include <QLabel>

#include "app/model_button.h"
#include "core/ui/messages.h"

namespace quillon {
namespace {

constexpr const char* shelves[] = {"Controllers", "Indicators", "Chart recorders"};

int Shelf_of(const Model& model) {
    using enum ModelIndex;
    if (model.family == Family::recorder || model.Is(to420))
        return 2;
    return model.Is(q470, q480, y470, y480) ? 1 : 0;
}

QLabel* Heading(const QString& text, double scale) {
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * scale);
    label->setFont(font);
    return label;
}

}  // namespace

StartWindow::StartWindow(Translator& translator) {
    setObjectName("Form2");
    setWindowTitle(product_name);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 20);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(Heading(product_name, 1.8));
    layout->addWidget(new QLabel(translator.Translate_text("Choose the instrument to configure.")));

    for (int shelf = 0; shelf < std::ssize(shelves); ++shelf) {
        layout->addSpacing(6);
        layout->addWidget(Heading(translator.Translate_text(shelves[shelf]), 1));
        auto* row = new QHBoxLayout;
        layout->addLayout(row);
        for (const Model& model : All_models()) {
            if (Shelf_of(model) != shelf)
                continue;
            auto* button = new ModelButton(model, translator);
            row->addWidget(button);
            connect(button, &ModelButton::clicked, this,
                    [this, &model] { Q_EMIT model_chosen(model); });
        }
        row->addStretch();
    }
    findChild<QAbstractButton*>()->setFocus();
}

void StartWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    Q_EMIT closed();
}

}  // namespace quillon
