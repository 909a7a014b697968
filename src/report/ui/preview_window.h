#pragma once

#include <QDialog>
#include <QIcon>
#include <functional>

#include "report/report_layout.h"
#include "report/ui/report_fonts.h"

class QPushButton;

namespace quillon {

class PagePicture;
class Workspace;

/// The report's pages, at seven tenths of the screen's height. Most models lay all their pages
/// out at once, in a cascade whose page in front the buttons or a click choose; the large
/// recorders show one page at a time, each as many lines long as a page has room for. The window
/// keeps the text that it was opened with, for its Print and word-processor buttons.
class PreviewWindow : public QDialog {
    Q_OBJECT

public:
    using Export = std::function<void(const QString& text)>;

    /// What the Print and word-processor buttons show, and what the latter does.
    struct Buttons {
        Export export_to_word;
        QIcon print_picture;
        QIcon word_picture;
    };

    PreviewWindow(Workspace& workspace, const QString& text, Buttons buttons, QWidget* parent);

    const std::vector<ReportPage>& pages() const { return pages_; }
    /// The page in front, or on show.
    int current_page() const { return current_page_; }

    void reject() override {}

private:
    void Place_pictures();
    void Step(int by);
    void Show_current_page();
    void Update_page_buttons();

    Workspace& workspace_;
    QString text_;
    ReportFonts fonts_;
    PageGeometry geometry_;
    bool one_page_at_a_time_;
    std::vector<ReportPage> pages_;
    int current_page_ = 0;
    std::vector<PagePicture*> pictures_;
    QWidget* shadow_;
    QPushButton* previous_;
    QPushButton* next_;
};

}  // namespace quillon
