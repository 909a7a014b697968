#include "app/page_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

namespace quillon {

PageWindow::PageWindow(Page* page)
    : QMdiSubWindow(nullptr, Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      scroll_area_(new QScrollArea) {
    setAttribute(Qt::WA_DeleteOnClose);

    scroll_area_->setFrameShape(QFrame::NoFrame);
    scroll_area_->setFocusPolicy(Qt::NoFocus);
    scroll_area_->setWidgetResizable(true);
    setWidget(scroll_area_);
    Take(page);

    connect(this, &QMdiSubWindow::windowStateChanged, this, &PageWindow::Follow_state);
    // A caption may name the item that the page shows.
    connect(&page->context(), &EditContext::records_changed, this,
            [this] { setWindowTitle(page_->Title()); });
}

// QMdiSubWindow still signals while it is being destroyed.
PageWindow::~PageWindow() {
    disconnect(this);
    page_->context().disconnect(this);
    page_->removeEventFilter(this);
}

void PageWindow::Take(Page* page) {
    page_ = page;
    setWindowTitle(page->Title());
    scroll_area_->setWidget(page);
    page->installEventFilter(this);
    connect(page, &Page::dismissed, this, &PageWindow::Dismiss);
}

void PageWindow::Retire_page() {
    page_->context().Commit_pending_edit();
    page_->context().disconnect(page_);
    page_->setObjectName({});
}

void PageWindow::Bring_up() {
    if (isMinimized() || isHidden()) {
        const bool first_time = isHidden();
        showNormal();
        if (first_time)
            Place();
    }
    mdiArea()->setActiveSubWindow(this);
}

void PageWindow::Unload() {
    Retire_page();
    unloading_ = true;
    close();
}

void PageWindow::Dismiss() {
    if (page_->closes_on_ok())
        return Unload();
    page_->context().Commit_pending_edit();
    showMinimized();
}

void PageWindow::Follow_state(Qt::WindowStates before, Qt::WindowStates now) {
    if (before.testFlag(Qt::WindowMinimized) && !now.testFlag(Qt::WindowMinimized)) {
        page_->Activate();
        Place();
        Q_EMIT restored();
    }
}

QSize PageWindow::Size_for_page() const {
    const QSize room = mdiArea()->viewport()->size();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int caption = style()->pixelMetric(QStyle::PM_MdiSubWindowMinimizedWidth);

    QSize size = page_->sizeHint().grownBy(contentsMargins()).expandedTo({caption, 0});
    size += QSize(size.height() > room.height() ? bar : 0, size.width() > room.width() ? bar : 0);
    return size.boundedTo(room);
}

void PageWindow::Place() {
    // Until its layouts have heard of the captions just set, the page underrates its size.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QSize size = Size_for_page();
    setGeometry({QPoint((mdiArea()->viewport()->width() - size.width()) / 2, 0), size});
    // Left to itself the focus would land in the first box, and leaving that counts as a change.
    page_->Take_focus();
}

bool PageWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != page_)
        return QMdiSubWindow::eventFilter(watched, event);

    // The window grows with a page that shows more, but does not jump back when it shows less.
    if (event->type() == QEvent::LayoutRequest && isVisible() && !isMinimized()) {
        const QSize grown = size().expandedTo(Size_for_page());
        const int rightmost = mdiArea()->viewport()->width() - grown.width();
        if (grown != size())
            setGeometry({QPoint(std::max(0, std::min(x(), rightmost)), y()), grown});
    }
    return false;
}

// Ctrl+F4 puts a page away. Only the page area unloads one.
void PageWindow::closeEvent(QCloseEvent* event) {
    if (unloading_)
        return QMdiSubWindow::closeEvent(event);
    event->ignore();
    Dismiss();
}

// A minimised page is a button: one click opens it.
void PageWindow::mousePressEvent(QMouseEvent* event) {
    if (!isMinimized())
        QMdiSubWindow::mousePressEvent(event);
}

void PageWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (!isMinimized())
        QMdiSubWindow::mouseReleaseEvent(event);
    else if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        Bring_up();
}

}  // namespace quillon
