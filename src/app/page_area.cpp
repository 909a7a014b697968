#include "app/page_area.h"

#include <QScopedValueRollback>

#include "core/ui/busy_pointer.h"
#include "core/ui/kit.h"

namespace quillon {
namespace {

/// Is never seen open: restoring it swaps the basic and the advanced level.
class LevelSwitch : public Page {
public:
    LevelSwitch(Workspace& workspace, const PageSet& other_level)
        : Page(workspace, "Form43", other_level.caption) {}
};

class GroupSwitch : public Page {
public:
    GroupSwitch(Workspace& workspace, PageArea& area) : Page(workspace, "Form70", "More Pages") {
        const auto button = [&](int number) {
            return Button(QString("cmdPage%1").arg(number), area.page_sets()[number - 1].caption,
                          [&area, number] { area.Load_page_set(number - 1); });
        };
        Lay_out(Row{For_each(1, static_cast<int>(area.page_sets().size()), button)});
    }
};

/// Loading and unloading pages, with whatever their rules derive, is not the user's edit.
class KeepChangesMade {
public:
    explicit KeepChangesMade(EditContext& context) : context_(context) {
        context.Commit_pending_edit();
        changes_made_ = context.changes_made();
    }
    ~KeepChangesMade() { context_.Set_changes_made(changes_made_); }
    Q_DISABLE_COPY_MOVE(KeepChangesMade)

private:
    EditContext& context_;
    bool changes_made_;
};

}  // namespace

PageArea::PageArea(Workspace& workspace)
    : workspace_(workspace), page_sets_(Page_sets_of(workspace.model())) {
    setBackground(palette().window().color().darker(118));
    connect(this, &QMdiArea::subWindowActivated, this, &PageArea::Follow_activation);
    connect(&workspace, &EditContext::open_page_requested, this, &PageArea::Open_page);
    connect(&workspace, &EditContext::reload_page_requested, this, &PageArea::Reload_page);
    connect(&workspace, &EditContext::close_page_requested, this, &PageArea::Close_page);
}

// QMdiArea still signals while it is being destroyed.
PageArea::~PageArea() {
    disconnect(this);
}

void PageArea::Load_page_set(int index) {
    const BusyPointer busy;
    const KeepChangesMade kept(workspace_);
    const QScopedValueRollback quietly(rearranging_, true);

    for (PageWindow* window : windows())
        window->Unload();
    current_set_ = index;
    for (const QString& name : page_sets_.at(index).pages)
        Load_minimised(Make_page_named(name, workspace_));
    Load_set_switch();
}

void PageArea::Load_set_switch() {
    if (page_sets_.size() > 2)
        return Load_minimised(new GroupSwitch(workspace_, *this));
    if (page_sets_.size() < 2)
        return;

    const int other_level = 1 - current_set_;
    Load_minimised(new LevelSwitch(workspace_, page_sets_[other_level]));
    connect(
        windows().last(), &PageWindow::restored, this,
        [this, other_level] { Load_page_set(other_level); }, Qt::QueuedConnection);
}

QList<PageWindow*> PageArea::windows() const {
    QList<PageWindow*> loaded;
    for (QMdiSubWindow* child : subWindowList()) {
        auto* window = qobject_cast<PageWindow*>(child);
        if (window && !window->page().objectName().isEmpty())
            loaded << window;
    }
    return loaded;
}

PageWindow* PageArea::Window_named(const QString& name) const {
    for (PageWindow* window : windows()) {
        if (window->page().objectName() == name)
            return window;
    }
    return nullptr;
}

PageWindow* PageArea::Load(Page* page) {
    auto* window = new PageWindow(page);
    addSubWindow(window, window->windowFlags());
    page->Activate();
    return window;
}

void PageArea::Load_minimised(Page* page) {
    if (page)
        Load(page)->showMinimized();
}

void PageArea::Open_page(const QString& name) {
    PageWindow* window = Window_named(name);
    if (!window) {
        const BusyPointer busy;
        if (Page* page = Make_page_named(name, workspace_))
            window = Load(page);
    }
    if (window)
        window->Bring_up();
}

void PageArea::Reload_page(const QString& name) {
    PageWindow* window = Window_named(name);
    if (!window)
        return;

    const BusyPointer busy;
    const KeepChangesMade kept(workspace_);
    const QScopedValueRollback quietly(rearranging_, true);
    if (Page* page = Make_page_named(name, workspace_)) {
        window->showMinimized();
        window->Replace_page(page);
        page->Activate();
    }
}

void PageArea::Close_page(const QString& name) {
    if (PageWindow* window = Window_named(name))
        window->Unload();
}

// Qt also reports the same window again when the program comes back to the front.
void PageArea::Follow_activation(QMdiSubWindow* window) {
    if (!window || window == std::exchange(last_active_, window))
        return;
    auto* page_window = qobject_cast<PageWindow*>(window);
    if (page_window && !rearranging_ && !window->isMinimized())
        page_window->page().Activate();
}

}  // namespace quillon
