#pragma once

#include <QMdiSubWindow>

#include "core/ui/page.h"

class QScrollArea;

namespace quillon {

/// The frame of a page: as large as the page needs, centred at the top, scrolling if it must.
class PageWindow : public QMdiSubWindow {
    Q_OBJECT

public:
    explicit PageWindow(Page* page);
    ~PageWindow() override;

    Page& page() const { return *page_; }

    /// Restores the window and brings it to the front.
    void Bring_up();

    /// Takes the window away now, and deletes it once its own handlers have returned.
    void Unload();

Q_SIGNALS:
    void restored();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Follow_state(Qt::WindowStates before, Qt::WindowStates now);
    QSize Size_for_page() const;
    void Place();
    void Dismiss();
    void Take(Page* page);
    void Retire_page();

    QScrollArea* scroll_area_;
    Page* page_ = nullptr;
    bool unloading_ = false;
};

}  // namespace quillon
