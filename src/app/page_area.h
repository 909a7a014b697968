#pragma once

#include <QMdiArea>
#include <QPointer>

#include "app/page_sets.h"
#include "app/page_window.h"
#include "store/workspace.h"

namespace quillon {

/// The middle of the main window. It loads, brings up and unloads the pages of one workspace.
class PageArea : public QMdiArea {
public:
    explicit PageArea(Workspace& workspace);
    ~PageArea() override;

    const std::vector<PageSet>& page_sets() const { return page_sets_; }

    /// Unloads every page and loads those of the set, minimised. It is no change.
    void Load_page_set(int index);
    void Reload_model_forms() { Load_page_set(current_set_); }

    /// The loaded pages, in the order of loading.
    QList<PageWindow*> windows() const;
    PageWindow* Window_named(const QString& name) const;

private:
    PageWindow* Load(Page* page);
    void Load_minimised(Page* page);
    void Load_set_switch();

    void Open_page(const QString& name);
    void Reload_page(const QString& name);
    void Close_page(const QString& name);

    void Follow_activation(QMdiSubWindow* window);

    Workspace& workspace_;
    std::vector<PageSet> page_sets_;
    int current_set_ = 0;
    QPointer<QMdiSubWindow> last_active_;
    bool rearranging_ = false;
};

}  // namespace quillon
