#pragma once

#include <QWidget>

#include "core/edit_context.h"
#include "core/ui/item.h"

namespace quillon {

/// One area of an instrument's configuration. A subclass declares its fields and rules in its
/// constructor, and has little else. See docs/architecture.md.
class Page : public QWidget {
    Q_OBJECT

public:
    ~Page() override;

    EditContext& context() const { return context_; }
    QString Title() const { return title_.Shown(context_); }
    bool closes_on_ok() const { return closes_on_ok_; }
    /// Whether a key typed into a box marks a change before Enter or leaving commits it.
    bool keys_mark_change() const { return keys_mark_change_; }

    /// Runs the activation rules and refreshes. This happens when the page is loaded, when the
    /// user turns to it, and when another configuration is loaded.
    void Activate();

    /// Runs the refresh rules, then shows what is stored.
    void Refresh();
    /// When the page is brought up the focus goes to the page itself, so that no box is entered,
    /// or to OK on a page that keeps it there.
    void Take_focus();
    /// How many times the page has shown its records afresh: at each activation, and at each
    /// choice of the item that it shows. What a field did since then, it did lately.
    int views() const { return views_; }

    /// A user's change to the records. Fields call this; so does a page's own widget.
    void Edit(const Action& change);
    /// A user's action that changes no record, such as choosing the channel to show.
    void Select(const Action& change);
    /// The user's choice of the channel, alarm or block to show, which shows it afresh.
    void Choose_item(const Action& change);

Q_SIGNALS:
    /// OK was pressed, or the page has finished in some other way.
    void dismissed();

protected:
    Page(EditContext& context, const QString& name, Caption title);

    /// `buttons` go beside OK.
    void Lay_out(Element content, Elements buttons = {});

    /// OK is "Command3D1", captioned "OK" in every language, unless the page says otherwise.
    void Name_ok_button(QString name, Caption text = Verbatim("OK"));
    /// On this page a key typed into a box marks no change: only Enter and leaving the box do,
    /// unless the box itself Marks_change_on_every_key.
    void Only_commits_mark_change() { keys_mark_change_ = false; }
    /// OK unloads the page rather than minimising it.
    void Close_on_ok() { closes_on_ok_ = true; }
    /// Every activation of the page leaves the focus on OK.
    void Focus_ok_at_activation() { focuses_ok_ = true; }
    /// Moves the focus to OK, when the user is at the page.
    void Focus_ok();
    /// OK at the right of its place in the content, for a page that puts it in a frame; the
    /// buttons beside it then stand under the content alone. Name OK first, if at all.
    Element Ok_button();
    /// A further OK that does what the page's own does, such as one in each frame. It leaves the
    /// page's own OK where it is, and has OK's caption unless it is given another.
    Element Ok_button(QString name, std::optional<Caption> text = {});

    /// Rules that derive records or narrow their limits. What they write is no edit: it leaves
    /// `changes_made` alone. They run whether or not the page is on the screen.
    void On_activate(Action rule) { activation_rules_.push_back(std::move(rule)); }
    /// Rules that run when another configuration is loaded, before the page is activated for it,
    /// and at no other activation.
    void On_load(Action rule) { load_rules_.push_back(std::move(rule)); }
    /// As On_activate, but also after each of the user's actions on this page.
    void Before_refresh(Action rule) { refresh_rules_.push_back(std::move(rule)); }
    /// Runs after the page has been put away.
    void On_ok(Action action) { ok_actions_.push_back(std::move(action)); }

    QString Translate_text(const QString& english) const {
        return context_.Translate_text(english);
    }

    void showEvent(QShowEvent* event) override;

private:
    void Load_configuration();
    void Build_widgets();
    void Show_records();
    Element Make_ok_button(QString name, Caption text);

    EditContext& context_;
    Caption title_;
    QString ok_name_ = "Command3D1";
    Caption ok_text_ = Verbatim("OK");
    bool closes_on_ok_ = false;
    bool focuses_ok_ = false;
    bool keys_mark_change_ = true;
    bool ok_placed_ = false;
    int views_ = 0;
    std::vector<Action> load_rules_;
    std::vector<Action> activation_rules_;
    std::vector<Action> refresh_rules_;
    std::vector<Action> ok_actions_;
    Elements content_;
    Elements buttons_;
};

class Workspace;

/// How the shell makes a page that it knows only by name.
struct PageEntry {
    const char* name;
    Page* (*make)(Workspace& workspace);
};

/// `arguments` follow the workspace, for a class that serves as several pages.
template <typename PageClass, auto... arguments>
Page* Make_page(Workspace& workspace) {
    return new PageClass(workspace, arguments...);
}

}  // namespace quillon
