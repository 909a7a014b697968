#include "core/ui/page.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/ui/choices.h"
#include "core/ui/entry_box.h"
#include "core/ui/layout.h"
#include "core/ui/messages.h"

namespace quillon {
namespace {

void Run_all(const std::vector<Action>& actions) {
    for (const Action& action : actions)
        action();
}

// A button at the right of its line.
class AtTheRight : public Item {
public:
    explicit AtTheRight(Element button) : button_(std::move(button)) {}

private:
    QWidget* Make_body() override {
        auto* body = new QWidget;
        auto* line = new QHBoxLayout(body);
        line->setContentsMargins({});
        line->addStretch();
        line->addWidget(button_->Build(page()).body);
        return body;
    }
    void Show(Presence presence) override { button_->Refresh(presence); }

    Element button_;
};

}  // namespace

Page::Page(EditContext& context, const QString& name, Caption title)
    : context_(context), title_(std::move(title)) {
    setObjectName(name);
    setFocusPolicy(Qt::ClickFocus);
    connect(&context, &EditContext::configuration_loaded, this, &Page::Load_configuration);
    connect(&context, &EditContext::activation_requested, this, &Page::Activate);
    connect(&context, &EditContext::records_changed, this, &Page::Show_records);
}

Page::~Page() {
    // The fields go before their widgets do, and a box that loses the focus would call them.
    for (EntryBox* box : findChildren<EntryBox*>())
        box->blockSignals(true);
}

void Page::Lay_out(Element content, Elements buttons) {
    content_ = {Rows(content)};
    buttons_ = std::move(buttons);
}

void Page::Name_ok_button(QString name, Caption text) {
    ok_name_ = std::move(name);
    ok_text_ = std::move(text);
}

void Page::Activate() {
    context_.Commit_pending_edit();
    ++views_;
    Run_guarded(this, [this] { Run_all(activation_rules_); });
    Refresh();
    if (focuses_ok_)
        Focus_ok();
}

// A page refreshed while the user works on another leaves the focus there.
void Page::Focus_ok() {
    for (const QWidget* widget = parentWidget(); widget; widget = widget->parentWidget()) {
        if (const auto* window = qobject_cast<const QMdiSubWindow*>(widget)) {
            if (!window->mdiArea() || window->mdiArea()->activeSubWindow() != window)
                return;
            break;
        }
    }
    if (auto* ok = findChild<QAbstractButton*>(ok_name_); ok && isVisible())
        ok->setFocus();
}

void Page::Take_focus() {
    auto* ok = focuses_ok_ ? findChild<QAbstractButton*>(ok_name_) : nullptr;
    if (ok)
        ok->setFocus();
    else
        setFocus();
}

void Page::Load_configuration() {
    Run_guarded(this, [this] { Run_all(load_rules_); });
    Activate();
}

void Page::Refresh() {
    Run_guarded(this, [this] { Run_all(refresh_rules_); });
    Q_EMIT context_.records_changed();
}

void Page::Edit(const Action& change) {
    if (!context_.full_access())
        return;
    context_.Set_changes_made();
    Select(change);
}

void Page::Select(const Action& change) {
    context_.Commit_pending_edit();
    Run_guarded(this, change);
    Refresh();
}

void Page::Choose_item(const Action& change) {
    ++views_;
    Select(change);
}

Element Page::Ok_button() {
    ok_placed_ = true;
    return AtTheRight(Make_ok_button(ok_name_, ok_text_));
}

Element Page::Ok_button(QString name, std::optional<Caption> text) {
    return AtTheRight(Make_ok_button(std::move(name), text.value_or(ok_text_)));
}

Element Page::Make_ok_button(QString name, Caption text) {
    return Button(std::move(name), std::move(text), [this] {
        Q_EMIT dismissed();
        Run_all(ok_actions_);
    });
}

void Page::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Show_records();
}

// Most pages are never opened, so a page gets its widgets only when it is first seen.
void Page::Show_records() {
    if (!isVisible())
        return;
    Run_guarded(this, [this] {
        if (!layout())
            Build_widgets();
        for (const Elements* items : {&content_, &buttons_}) {
            for (const Element& item : *items)
                item->Refresh(Presence::applies);
        }
    });
}

void Page::Build_widgets() {
    auto* column = new QVBoxLayout(this);
    for (const Element& item : content_)
        column->addWidget(item->Build(*this).body, 1);

    if (!ok_placed_)
        buttons_.push_back(Make_ok_button(ok_name_, ok_text_));
    if (buttons_.empty())
        return;
    auto* footer = new QHBoxLayout;
    column->addLayout(footer);
    footer->addStretch();
    for (const Element& button : buttons_)
        footer->addWidget(button->Build(*this).body);
}

}  // namespace quillon
