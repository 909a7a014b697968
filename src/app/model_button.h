#pragma once

#include <QAbstractButton>

#include "core/model.h"
#include "core/translator.h"

namespace quillon {

/// One instrument of the family picture, with its names under it. It is named after its model.
class ModelButton : public QAbstractButton {
public:
    ModelButton(const Model& model, Translator& translator);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const Model& model_;
    QString kind_;
};

}  // namespace quillon
