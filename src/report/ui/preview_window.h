#pragma once

#include <QDialog>
#include <QIcon>
#include <functional>

#include "core/params.h"
#include "report/report_layout.h"
#include "report/ui/report_fonts.h"

class QFrame;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace quillon {

class PagePicture;
class Workspace;

/// The range of a margin's bar on a side of `length` twips: a sixteenth to a quarter of it,
/// with a click beside the thumb moving it by an eightieth.
struct MarginRange {
    Limits limits;
    int page_step = 0;
};
MarginRange Margin_range(int length);

/// A picture of the printer's sheet, its longer side seven tenths of the screen's height, in the
/// middle of the screen, for the print preview or the page set-up. The print preview shows the
/// report's pages: most models all of them at once, in a cascade whose page in front the buttons
/// or a click choose; the large recorders one at a time, each as many lines long as a page has
/// room for. The page set-up sets the margins with two bars and draws them on the sheet; moving
/// them marks no change. Each of the two takes the window wholly into its own mode, whichever it
/// stood in: its caption, its buttons or panel, and what its sheets show.
class PreviewWindow : public QDialog {
    Q_OBJECT

public:
    enum class Mode { page_setup, print_preview };
    using Export = std::function<void(const QString& text)>;

    /// What the Print and word-processor buttons show, and what the latter does.
    struct Buttons {
        Export export_to_word;
        QIcon print_picture;
        QIcon word_picture;
    };

    PreviewWindow(Workspace& workspace, Mode mode, Buttons buttons, QWidget* parent);

    /// Turns to the print preview, and lays a report out on the sheet and shows it, in place of
    /// what the sheet showed. The Print and word-processor buttons take this text.
    void Show_report(const QString& text);
    /// Turns to the page set-up: the margin panel, with the configuration's margins on its bars
    /// and on one bare sheet.
    void Set_up_page();

    Mode mode() const { return mode_; }
    const std::vector<ReportPage>& pages() const { return pages_; }
    /// The page in front, or on show.
    int current_page() const { return current_page_; }

    void reject() override {}

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* Margin_panel();
    QLineEdit* Add_margin(int row, const char* caption, const char* caption_name,
                          const char* text_name, const char* bar_name);
    void Enter(Mode mode);
    void Show_margins();
    void Show_page_pictures(std::size_t count);
    void Place_pictures();
    void Place_margin_panel();
    void Step(int by);
    void Show_current_page();
    void Update_page_buttons();

    Workspace& workspace_;
    Mode mode_ = Mode::print_preview;
    QString text_;
    ReportFonts fonts_;
    PageGeometry geometry_;
    const bool one_page_at_a_time_;
    std::vector<ReportPage> pages_;
    int current_page_ = 0;
    std::vector<PagePicture*> pictures_;
    QWidget* shadow_;
    QPushButton* previous_;
    QPushButton* next_;
    QFrame* page_buttons_;
    QFrame* output_buttons_;
    QWidget* margin_panel_;
    QScrollBar* horizontal_bar_ = nullptr;
    QScrollBar* vertical_bar_ = nullptr;
    QLineEdit* horizontal_text_ = nullptr;
    QLineEdit* vertical_text_ = nullptr;
};

}  // namespace quillon
