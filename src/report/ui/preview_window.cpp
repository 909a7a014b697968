#include "report/ui/preview_window.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>

#include "core/ui/messages.h"
#include "report/ui/report_printing.h"
#include "store/workspace.h"

namespace quillon {

/// A sheet of the printer's size, drawn to scale with a page of the report on it.
class PagePicture : public QWidget {
public:
    PagePicture(int index, const PageGeometry& geometry, const ReportFonts& fonts,
                std::function<void()> on_click, QWidget* parent)
        : QWidget(parent), geometry_(geometry), fonts_(fonts), on_click_(std::move(on_click)) {
        setObjectName(QString("Picture1(%1)").arg(index));
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void Show_page(const ReportPage& page) {
        page_ = &page;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().base());
        if (!page_)
            return;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(palette().text().color());
        painter.scale(double(width()) / std::max(geometry_.width, 1),
                      double(height()) / std::max(geometry_.height, 1));
        Paint_report_page(painter, *page_, fonts_);
    }

    void mousePressEvent(QMouseEvent*) override { on_click_(); }

private:
    PageGeometry geometry_;
    const ReportFonts& fonts_;
    std::function<void()> on_click_;
    const ReportPage* page_ = nullptr;
};

namespace {

constexpr double twips_per_inch = 1440;
constexpr double screen_height_taken = 0.7;
constexpr int cascade_step = 50;  // twips to the right and down, from one page to the next
constexpr int shadow_offset = 120;
constexpr int edge_gap = 200;
constexpr QSize button_size(975, 435);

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

}  // namespace

PreviewWindow::PreviewWindow(Workspace& workspace, const QString& text, Buttons buttons,
                             QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      workspace_(workspace),
      text_(text),
      fonts_(workspace.configuration().trailer().report_font),
      geometry_(Default_geometry(workspace.configuration().trailer())),
      one_page_at_a_time_(workspace.model().Is(ModelIndex::bx630, ModelIndex::bz630)),
      pages_(Lay_out_report(
          text_, geometry_, fonts_,
          one_page_at_a_time_ ? ReportMedium::screen_by_line_count : ReportMedium::screen)),
      shadow_(new QWidget(this)) {
    setObjectName("Form14");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(workspace.Translate_text("Print Preview"));
    shadow_->setObjectName("Shape1");
    shadow_->setAutoFillBackground(true);
    shadow_->setPalette(QPalette(Qt::black, Qt::black));

    previous_ = Button("Command3D5", workspace.Translate_text("<< Prev"), this);
    next_ = Button("Command3D6", workspace.Translate_text("Next >>"), this);
    QPushButton* word = Button("Command3D2", {}, this);
    word->setIcon(buttons.word_picture);
    QPushButton* print = Button("Command3D1", {}, this);
    print->setIcon(buttons.print_picture);
    QPushButton* ok = Button("Command3D4", workspace.Translate_text("OK"), this);
    ok->setDefault(true);

    const double pixels_per_twip = screen()->logicalDotsPerInchY() / twips_per_inch;
    const auto pixels = [&](int twips) { return static_cast<int>(twips * pixels_per_twip); };
    for (QPushButton* button : {previous_, next_, word, print, ok}) {
        button->setMinimumSize(pixels(button_size.width()), pixels(button_size.height()));
        button->setIconSize(QSize(pixels(button_size.height()), pixels(button_size.height())) * 2 /
                            3);
    }

    auto* top_row = new QHBoxLayout;
    top_row->addStretch();
    top_row->addWidget(Frame_of("Frame3D2", previous_, next_));
    top_row->addSpacing(pixels(edge_gap));
    top_row->addWidget(Frame_of("Frame3D1", word, print));
    top_row->addSpacing(pixels(edge_gap));
    top_row->addWidget(ok);
    top_row->addSpacing(pixels(edge_gap));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top_row);
    layout->addStretch();

    const std::size_t pictures = one_page_at_a_time_ ? 1 : pages_.size();
    for (std::size_t index = 0; index < pictures; ++index) {
        const int number = static_cast<int>(index);
        pictures_.push_back(new PagePicture(
            number, geometry_, fonts_,
            [this, number] {
                // Only the cascade has pages to pick.
                if (one_page_at_a_time_)
                    return;
                current_page_ = number;
                Show_current_page();
            },
            this));
        pictures_.back()->Show_page(pages_[index]);
    }
    Place_pictures();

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
        pictures_[index]->raise();
    }
    const int last = cascade_step * static_cast<int>(pictures_.size() - 1) + shadow_offset;
    shadow_->setGeometry(on_screen(first + QPoint(last, last)));
    shadow_->lower();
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
        pictures_.front()->Show_page(pages_[page]);
    else
        pictures_[page]->raise();
    Update_page_buttons();
}

void PreviewWindow::Update_page_buttons() {
    previous_->setEnabled(current_page_ > 0);
    next_->setEnabled(current_page_ + 1 < std::ssize(pages_));
}

}  // namespace quillon
