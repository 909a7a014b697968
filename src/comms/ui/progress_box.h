#pragma once

#include <QDialog>
#include <QLabel>
#include <QProgressBar>

#include "comms/transfer_view.h"
#include "core/translator.h"

namespace quillon {

/// The window of one transfer. While it is open the main window takes no input, and the user
/// cannot close it.
class ProgressBox : public QDialog, public ProgressView {
    Q_OBJECT

public:
    ProgressBox(Translator& translator, QWidget* parent);

    void Show_box(const QString& caption) override;
    void Close_box() override { hide(); }
    void Hide_gauge_until_accepted() override;
    void Show_block_accepted() override;
    void Set_gauge_range(AddressRange range) override;
    void Show_position(int address, double fraction) override;

    void reject() override {}

private:
    Translator& translator_;
    QLabel* label_;
    QLabel* percentage_;
    QFrame* frame_;
    QProgressBar* gauge_;
};

}  // namespace quillon
