#include "support/window_bench.h"

#include <QAction>

namespace quillon {

WindowBench::WindowBench(const QString& designation, Access access)
    : translator(folders),
      line(Model_named(designation)),
      window(Model_named(designation), access, folders, settings, translator, ports) {
    window.resize(1366, 768);
    window.show();
    window.activateWindow();
    Settle();
}

User WindowBench::Open(const QString& page_name) {
    PageArea& area = window.page_area();
    for (int set = 0; set < std::ssize(area.page_sets()); ++set) {
        if (!area.Window_named(page_name) && area.page_sets()[set].pages.contains(page_name))
            area.Load_page_set(set);
    }

    if (PageWindow* open = area.Window_named(page_name))
        open->showMinimized();
    workspace.Open_page(page_name);
    window.activateWindow();
    Settle();
    if (!area.Window_named(page_name))
        throw Error("There is no page " + page_name);
    return User(area.Window_named(page_name)->page());
}

void WindowBench::Trigger(const QString& command) {
    auto* action = window.findChild<QAction*>(command);
    if (!action || !action->isEnabled())
        throw Error("The user cannot reach " + command);
    action->trigger();
    window.activateWindow();
    Settle();
}

QStringList WindowBench::Page_names() {
    QStringList names;
    for (const PageSet& set : window.page_area().page_sets())
        names << set.pages;
    names << Pages_outside_sets(workspace.model());
    names.removeDuplicates();
    names.removeIf([this](const QString& name) {
        return !std::unique_ptr<Page>(Make_page_named(name, workspace));
    });
    return names;
}

QStringList WindowBench::Rows_changed_by(const Action& work) const {
    const QByteArray before = File_bytes();
    work();
    return Rows_that_differ(workspace.configuration(), before, File_bytes());
}

void WindowBench::Save_and_reopen() {
    const QString path = folders.Work_file("reopened");
    workspace.Save_as(path);
    workspace.New_configuration();
    workspace.Open(path);
}

}  // namespace quillon
