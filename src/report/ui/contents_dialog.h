#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
class QRadioButton;

namespace quillon {

class Workspace;

/// What the report holds: a summary, or the groups chosen, with or without the title and the
/// comments. Only OK and Preview store the choices.
class ContentsDialog : public QDialog {
    Q_OBJECT

public:
    ContentsDialog(Workspace& workspace, std::function<void()> open_preview, QWidget* parent);

private:
    void Follow_summary();
    void Store();

    Workspace& workspace_;
    QRadioButton* summary_;
    QCheckBox* title_;
    QCheckBox* comments_;
    QList<QCheckBox*> groups_;
};

}  // namespace quillon
