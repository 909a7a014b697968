#include "report/ui/preview_window.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <cmath>

#include "core/ui/messages.h"
#include "report/ui/report_printing.h"
#include "store/workspace.h"

namespace quillon {

/// A sheet of the printer's size, drawn to scale, with a page of the report or the margins on it.
class PagePicture : public QWidget {
public:
    PagePicture(int index, const ReportFonts& fonts, std::function<void()> on_click,
                QWidget* parent)
        : QWidget(parent), fonts_(fonts), on_click_(std::move(on_click)) {
        setObjectName(QString("Picture1(%1)").arg(index));
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void Show_page(const PageGeometry& geometry, const ReportPage* page) {
        geometry_ = geometry;
        page_ = page;
        shows_margins_ = false;
        update();
    }

    // On a bare sheet: the page set-up shows nothing else.
    void Show_margins(const PageGeometry& geometry) {
        geometry_ = geometry;
        page_ = nullptr;
        shows_margins_ = true;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().base());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().text().color(), 0));
        painter.scale(double(width()) / std::max(geometry_.width, 1),
                      double(height()) / std::max(geometry_.height, 1));
        if (page_)
            Paint_report_page(painter, *page_, fonts_);
        if (shows_margins_) {
            const int w = geometry_.width;
            const int h = geometry_.height;
            const int across = geometry_.margin_horizontal;
            const int down = geometry_.margin_vertical;
            painter.drawLine(0, across, w, across);
            painter.drawLine(0, h - across, w, h - across);
            painter.drawLine(down, 0, down, h);
            painter.drawLine(w - down, 0, w - down, h);
        }
    }

    void mousePressEvent(QMouseEvent*) override { on_click_(); }

private:
    const ReportFonts& fonts_;
    std::function<void()> on_click_;
    PageGeometry geometry_;
    const ReportPage* page_ = nullptr;
    bool shows_margins_ = false;
};

namespace {

constexpr double twips_per_inch = 1440;
constexpr double screen_height_taken = 0.7;
constexpr int cascade_step = 50;  // twips to the right and down, from one page to the next
constexpr int shadow_offset = 120;
constexpr int edge_gap = 200;
constexpr int panel_above_bottom = 500;
constexpr QSize button_size(975, 435);
constexpr QSize panel_size(2595, 2055);

QPushButton* Button(const char* name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QFrame* Frame_of(const char* name, QPushButton* first, QPushButton* second) {
    auto* frame = new QFrame;
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(frame);
    layout->addWidget(first);
    layout->addWidget(second);
    return frame;
}

// Laid out for the printer that the print dialog offers first.
PageGeometry Default_geometry(const Trailer& trailer) {
    const QPrinter printer(QPrinter::HighResolution);
    return Page_geometry(printer, trailer);
}

int Rounded(double value) {
    return static_cast<int>(std::lrint(value));
}

QString Percent(int margin, int length) {
    const QLocale locale;
    return locale.toString(100.0 * margin / std::max(length, 1), 'f', 2) + locale.percent();
}

}  // namespace

MarginRange Margin_range(int length) {
    return {{Rounded(length / 16.0), Rounded(length / 4.0)}, length / 80};
}

PreviewWindow::PreviewWindow(Workspace& workspace, Mode mode, Buttons buttons, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      workspace_(workspace),
      fonts_(workspace.configuration().trailer().report_font),
      geometry_(Default_geometry(workspace.configuration().trailer())),
      one_page_at_a_time_(workspace.model().Is(ModelIndex::bx630, ModelIndex::bz630)),
      shadow_(new QWidget(this)) {
    setObjectName("Form14");
    setAttribute(Qt::WA_DeleteOnClose);
    shadow_->setObjectName("Shape1");
    shadow_->setAutoFillBackground(true);
    shadow_->setPalette(QPalette(Qt::black, Qt::black));

    previous_ = Button("Command3D5", workspace.Translate_text("<< Prev"), this);
    next_ = Button("Command3D6", workspace.Translate_text("Next >>"), this);
    QPushButton* word = Button("Command3D2", {}, this);
    word->setIcon(buttons.word_picture);
    QPushButton* print = Button("Command3D1", {}, this);
    print->setIcon(buttons.print_picture);
    // No button is the default, so that Enter in a box leaves the window open: OK alone closes it.
    QPushButton* ok = Button("Command3D4", workspace.Translate_text("OK"), this);

    const double pixels_per_twip = screen()->logicalDotsPerInchY() / twips_per_inch;
    const auto pixels = [&](int twips) { return static_cast<int>(twips * pixels_per_twip); };
    for (QPushButton* button : {previous_, next_, word, print, ok}) {
        button->setMinimumSize(pixels(button_size.width()), pixels(button_size.height()));
        button->setIconSize(QSize(pixels(button_size.height()), pixels(button_size.height())) * 2 /
                            3);
    }

    // The buttons stand in a row at the top, from the right edge; the page set-up has OK alone.
    page_buttons_ = Frame_of("Frame3D2", previous_, next_);
    output_buttons_ = Frame_of("Frame3D1", word, print);
    auto* top_row = new QHBoxLayout;
    top_row->addStretch();
    top_row->addWidget(page_buttons_);
    top_row->addSpacing(pixels(edge_gap));
    top_row->addWidget(output_buttons_);
    top_row->addSpacing(pixels(edge_gap));
    top_row->addWidget(ok);
    top_row->addSpacing(pixels(edge_gap));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top_row);
    layout->addStretch();

    margin_panel_ = Margin_panel();
    margin_panel_->setMinimumSize(pixels(panel_size.width()), pixels(panel_size.height()));
    margin_panel_->resize(margin_panel_->sizeHint());

    Show_page_pictures(1);
    Enter(mode);

    connect(previous_, &QPushButton::clicked, this, [this] { Step(-1); });
    connect(next_, &QPushButton::clicked, this, [this] { Step(1); });
    connect(print, &QPushButton::clicked, this,
            [this] { Run_guarded(this, [this] { Print_report(this, workspace_, text_); }); });
    connect(word, &QPushButton::clicked, this,
            [this, export_to_word = std::move(buttons.export_to_word)] {
                Run_guarded(this, [&] { export_to_word(text_); });
            });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    Update_page_buttons();
    setWindowState(Qt::WindowMaximized);
}

// The margin panel: each margin's caption above its percentage and its bar.
QWidget* PreviewWindow::Margin_panel() {
    auto* panel = new QGroupBox(this);
    panel->setObjectName("Panel3D1");
    new QGridLayout(panel);
    horizontal_text_ = Add_margin(0, "Horizontal margin", "Panel3D2", "Text1", "HScroll1");
    horizontal_bar_ = panel->findChild<QScrollBar*>("HScroll1");
    vertical_text_ = Add_margin(1, "Vertical margin", "Panel3D3", "Text2", "HScroll2");
    vertical_bar_ = panel->findChild<QScrollBar*>("HScroll2");
    return panel;
}

QLineEdit* PreviewWindow::Add_margin(int row, const char* caption, const char* caption_name,
                                     const char* text_name, const char* bar_name) {
    auto* grid = static_cast<QGridLayout*>(findChild<QGroupBox*>("Panel3D1")->layout());
    auto* label = new QLabel(workspace_.Translate_text(caption));
    label->setObjectName(caption_name);
    auto* text = new QLineEdit;
    text->setObjectName(text_name);
    text->setReadOnly(true);
    text->setAlignment(Qt::AlignRight);
    text->setFixedWidth(fontMetrics().horizontalAdvance("000.00 %") + 12);
    auto* bar = new QScrollBar(Qt::Horizontal);
    bar->setObjectName(bar_name);
    bar->setMinimumWidth(fontMetrics().averageCharWidth() * 12);
    // The caption names the direction in which its margin is measured.
    const bool across = row == 0;
    connect(bar, &QScrollBar::valueChanged, this, [this, across](int value) {
        Trailer& trailer = workspace_.configuration().trailer();
        (across ? trailer.margin_vertical : trailer.margin_horizontal) = value;
        Show_margins();
    });
    grid->addWidget(label, row * 2, 0, 1, 2);
    grid->addWidget(text, row * 2 + 1, 0);
    grid->addWidget(bar, row * 2 + 1, 1);
    return text;
}

// The captions, buttons and panel of a mode, whichever mode the window stood in before.
void PreviewWindow::Enter(Mode mode) {
    mode_ = mode;
    const bool previews = mode == Mode::print_preview;
    setWindowTitle(workspace_.Translate_text(previews ? "Print Preview" : "Page Setup"));
    page_buttons_->setVisible(previews);
    output_buttons_->setVisible(previews);
    margin_panel_->setVisible(!previews);
}

void PreviewWindow::Show_report(const QString& text) {
    Enter(Mode::print_preview);
    const Trailer& trailer = workspace_.configuration().trailer();
    text_ = text;
    fonts_ = ReportFonts(trailer.report_font);
    geometry_ = Default_geometry(trailer);
    pages_ = Lay_out_report(
        text_, geometry_, fonts_,
        one_page_at_a_time_ ? ReportMedium::screen_by_line_count : ReportMedium::screen);
    // Each opening starts the one-page preview at its first page; the cascade keeps the page
    // that was chosen, while the report has it. The page set-up leaves it at the first.
    current_page_ =
        one_page_at_a_time_ ? 0 : std::min(current_page_, static_cast<int>(pages_.size()) - 1);
    Show_page_pictures(one_page_at_a_time_ ? 1 : pages_.size());
    for (std::size_t index = 0; index < pictures_.size(); ++index)
        pictures_[index]->Show_page(geometry_, &pages_[one_page_at_a_time_ ? 0 : index]);
    Update_page_buttons();
}

void PreviewWindow::Set_up_page() {
    Enter(Mode::page_setup);
    Trailer& trailer = workspace_.configuration().trailer();
    text_.clear();
    pages_.clear();
    current_page_ = 0;
    Show_page_pictures(1);
    for (const auto& [bar, length, margin] :
         {std::tuple{horizontal_bar_, geometry_.width, &trailer.margin_vertical},
          std::tuple{vertical_bar_, geometry_.height, &trailer.margin_horizontal}}) {
        // A stored margin outside the bar's range takes its nearer end, so that what the bar and
        // the box show is what is stored. It is no change to the configuration.
        const MarginRange range = Margin_range(length);
        *margin = std::clamp(*margin, range.limits.low, range.limits.high);
        const QSignalBlocker quiet(bar);
        bar->setRange(range.limits.low, range.limits.high);
        bar->setPageStep(range.page_step);
        bar->setSingleStep(1);
        bar->setValue(*margin);
    }
    Place_margin_panel();
    Show_margins();
}

void PreviewWindow::Show_margins() {
    const Trailer& trailer = workspace_.configuration().trailer();
    geometry_.margin_horizontal = trailer.margin_horizontal;
    geometry_.margin_vertical = trailer.margin_vertical;
    horizontal_text_->setText(Percent(trailer.margin_vertical, geometry_.width));
    vertical_text_->setText(Percent(trailer.margin_horizontal, geometry_.height));
    pictures_.front()->Show_margins(geometry_);
}

void PreviewWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Place_margin_panel();
}

// New pages go on top of the cascade, and those that a report no longer has go.
void PreviewWindow::Show_page_pictures(std::size_t count) {
    while (pictures_.size() > count) {
        delete pictures_.back();
        pictures_.pop_back();
    }
    while (pictures_.size() < count) {
        const int number = static_cast<int>(pictures_.size());
        auto* picture = new PagePicture(
            number, fonts_,
            [this, number] {
                // Only the cascade has pages to pick.
                if (one_page_at_a_time_)
                    return;
                current_page_ = number;
                Show_current_page();
            },
            this);
        picture->Show_page(geometry_, nullptr);
        picture->show();
        pictures_.push_back(picture);
    }
    Place_pictures();
    margin_panel_->raise();
}

// The longer side of the sheet takes seven tenths of the screen's height, the first page stands
// in the middle of the screen, and each further one a little to the right and below.
void PreviewWindow::Place_pictures() {
    const double twips_per_pixel = twips_per_inch / screen()->logicalDotsPerInchY();
    const QSizeF screen_size = QSizeF(screen()->geometry().size()) * twips_per_pixel;
    const double scale = screen_height_taken * screen_size.height() /
                         std::max({geometry_.width, geometry_.height, 1});
    const QSize sheet(static_cast<int>(scale * geometry_.width),
                      static_cast<int>(scale * geometry_.height));
    const QPoint first(static_cast<int>((screen_size.width() - sheet.width()) / 2),
                       static_cast<int>((screen_size.height() - sheet.height()) / 2));
    const QSize shown = (QSizeF(sheet) / twips_per_pixel).toSize();
    const auto on_screen = [&](QPoint corner) {
        return QRect((QPointF(corner) / twips_per_pixel).toPoint(), shown);
    };

    for (std::size_t index = 0; index < pictures_.size(); ++index) {
        const int step = cascade_step * static_cast<int>(index);
        pictures_[index]->setGeometry(on_screen(first + QPoint(step, step)));
    }
    const int last = cascade_step * static_cast<int>(pictures_.size() - 1) + shadow_offset;
    shadow_->setGeometry(on_screen(first + QPoint(last, last)));
    shadow_->lower();
}

// At the bottom left of the screen, and whole in the window.
void PreviewWindow::Place_margin_panel() {
    const double pixels_per_twip = screen()->logicalDotsPerInchY() / twips_per_inch;
    const auto pixels = [&](int twips) { return static_cast<int>(twips * pixels_per_twip); };
    const int height = margin_panel_->height();
    margin_panel_->move(
        pixels(edge_gap),
        std::max(0, std::min(screen()->geometry().height() - height - pixels(panel_above_bottom),
                             this->height() - height)));
    margin_panel_->raise();
}

void PreviewWindow::Step(int by) {
    const int page = current_page_ + by;
    if (page < 0 || page >= std::ssize(pages_)) {
        if (one_page_at_a_time_)
            QApplication::beep();
    } else {
        current_page_ = page;
    }
    Show_current_page();
}

void PreviewWindow::Show_current_page() {
    const auto page = static_cast<std::size_t>(current_page_);
    if (one_page_at_a_time_)
        pictures_.front()->Show_page(geometry_, &pages_[page]);
    else
        pictures_[page]->raise();
    margin_panel_->raise();
    Update_page_buttons();
}

void PreviewWindow::Update_page_buttons() {
    previous_->setEnabled(current_page_ > 0);
    next_->setEnabled(current_page_ + 1 < std::ssize(pages_));
}

}  // namespace quillon
