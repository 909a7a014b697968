#include "app/page_area.h"

#include <QScopedValueRollback>

#include "core/ui/busy_pointer.h"
#include "core/ui/kit.h"

namespace quillon {
namespace {

constexpr const char* level_switch = "Form43";
constexpr const char* group_switch = "Form70";

/// Is never seen open: restoring it swaps the basic and the advanced level. It is captioned
/// with the level that it leads to.
class LevelSwitch : public Page {
public:
    LevelSwitch(Workspace& workspace, const PageArea& area)
        : Page(workspace, level_switch,
               [&area] { return QString(area.page_sets()[1 - area.current_set()].caption); }) {}
};

class GroupSwitch : public Page {
public:
    GroupSwitch(Workspace& workspace, PageArea& area)
        : Page(workspace, group_switch, "More Pages") {
        // The group in view is not loaded again.
        const auto button = [&](int number) {
            return Button(QString("cmdPage%1").arg(number), area.page_sets()[number - 1].caption,
                          [&area, number] {
                              if (number - 1 != area.current_set())
                                  area.Load_page_set(number - 1);
                              else if (PageWindow* window = area.Window_named(group_switch))
                                  window->showMinimized();
                          });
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
    connect(&workspace, &EditContext::load_page_requested, this, &PageArea::Load_page);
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

    // A page that belongs to no set, such as a dialog that a page opened, mostly stays loaded.
    PageWindow* set_switch = Window_named(Set_switch_name());
    for (PageWindow* window : windows()) {
        const QString name = window->page().objectName();
        if (Is_in_a_set(name) || Goes_with_its_opener(name))
            window->Unload();
    }
    current_set_ = index;
    for (const QString& name : page_sets_.at(index).pages)
        Load_minimised(name);

    if (set_switch)
        set_switch->showMinimized();
    else if (!Set_switch_name().isEmpty())
        Load_minimised(Set_switch_name());
}

// No window may keep the captions of the language before: every one goes.
void PageArea::Reload_model_forms() {
    {
        const QScopedValueRollback quietly(rearranging_, true);
        for (PageWindow* window : windows())
            window->Unload();
    }
    Load_page_set(current_set_);
}

bool PageArea::Is_in_a_set(const QString& page) const {
    return std::ranges::any_of(page_sets_,
                               [&page](const PageSet& set) { return set.pages.contains(page); });
}

QString PageArea::Set_switch_name() const {
    if (page_sets_.size() > 2)
        return group_switch;
    return page_sets_.size() == 2 ? level_switch : "";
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

Page* PageArea::Make_page(const QString& name) {
    if (name.isEmpty() || name != Set_switch_name())
        return Make_page_named(name, workspace_);
    if (name == group_switch)
        return new GroupSwitch(workspace_, *this);
    return new LevelSwitch(workspace_, *this);
}

PageWindow* PageArea::Load(Page* page) {
    auto* window = new PageWindow(page);
    addSubWindow(window, window->windowFlags());
    page->Activate();
    return window;
}

void PageArea::Load_minimised(const QString& name) {
    Page* page = Make_page(name);
    if (!page)
        return;
    PageWindow* window = Load(page);
    window->showMinimized();
    if (name == level_switch) {
        connect(
            window, &PageWindow::restored, this, [this] { Load_page_set(1 - current_set_); },
            Qt::QueuedConnection);
    }
}

void PageArea::Open_page(const QString& name) {
    PageWindow* window = Window_named(name);
    if (!window) {
        const BusyPointer busy;
        if (Page* page = Make_page(name))
            window = Load(page);
    }
    if (window)
        window->Bring_up();
}

void PageArea::Load_page(const QString& name) {
    if (!Window_named(name))
        Open_page(name);
}

void PageArea::Reload_page(const QString& name) {
    PageWindow* window = Window_named(name);
    if (!window)
        return;

    // A page loaded again is a new window, after the others.
    const BusyPointer busy;
    const KeepChangesMade kept(workspace_);
    const QScopedValueRollback quietly(rearranging_, true);
    window->Unload();
    Load_minimised(name);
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
