#pragma once

#include <QWidget>

#include "core/model.h"
#include "core/translator.h"

namespace quillon {

/// The picture of the product family, on which the user picks a model.
class StartWindow : public QWidget {
    Q_OBJECT

public:
    explicit StartWindow(Translator& translator);

Q_SIGNALS:
    void model_chosen(const quillon::Model& model);
    /// The user closed the window without choosing.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace quillon
