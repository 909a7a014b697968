#pragma once

#include <QDialog>
#include <functional>

#include "report/report_layout.h"
#include "report/ui/report_fonts.h"

class QLabel;
class QPushButton;

namespace quillon {

class PageView;
class Workspace;

/// The report as it will be printed, a page at a time. It keeps the text that it was opened
/// with, for its Print and word-processor buttons.
class PreviewWindow : public QDialog {
    Q_OBJECT

public:
    using Export = std::function<void(const QString& text)>;

    PreviewWindow(Workspace& workspace, const QString& text, Export export_to_word,
                  QWidget* parent);

    const std::vector<ReportPage>& pages() const { return pages_; }
    int current_page() const { return current_page_; }

    void reject() override {}

private:
    void Turn_to(int page);

    Workspace& workspace_;
    QString text_;
    ReportFonts fonts_;
    std::vector<ReportPage> pages_;
    int current_page_ = 0;
    PageView* view_;
    QPushButton* previous_;
    QPushButton* next_;
    QLabel* page_count_;
};

}  // namespace quillon
