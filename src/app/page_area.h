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
    int current_set() const { return current_set_; }

    /// Unloads the pages of the sets and loads those of this one, minimised. The window that
    /// swaps the sets, and any other page in no set, stays where it is among the others. It is no
    /// change.
    void Load_page_set(int index);
    /// Unloads every page and loads the set in view again, and the window that swaps the sets
    /// after them.
    void Reload_model_forms();

    /// The loaded pages, in the order of loading.
    QList<PageWindow*> windows() const;
    PageWindow* Window_named(const QString& name) const;

private:
    /// The window that swaps the sets, which belongs to none of them; empty if there is none.
    QString Set_switch_name() const;
    bool Is_in_a_set(const QString& page) const;
    Page* Make_page(const QString& name);
    PageWindow* Load(Page* page);
    void Load_minimised(const QString& name);

    void Open_page(const QString& name);
    void Load_page(const QString& name);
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
