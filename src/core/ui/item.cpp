#include "core/ui/item.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <algorithm>

#include "core/ui/page.h"

namespace quillon {
namespace {

class WheelGuard : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel || static_cast<QWidget*>(watched)->hasFocus())
            return false;
        event->ignore();
        return true;
    }
};

class KeysMarkChange : public QObject {
public:
    KeysMarkChange(QObject* parent, EditContext& context) : QObject(parent), context_(context) {}

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && context_.full_access())
            context_.Set_changes_made();
        return false;
    }

private:
    EditContext& context_;
};

// Grey as a disabled widget's text is, in every state of the window.
void Dim(QWidget& widget) {
    QPalette palette = widget.palette();
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        const QColor grey = palette.color(QPalette::Disabled, role);
        palette.setColor(QPalette::Active, role, grey);
        palette.setColor(QPalette::Inactive, role, grey);
    }
    widget.setPalette(palette);
}

// A disabled widget drawn in the colours of an enabled one.
void Keep_legible(QWidget& widget) {
    QPalette palette = widget.palette();
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    widget.setPalette(palette);
}

}  // namespace

Item::Cells Item::Build(Page& page) {
    Build_label(page);
    cells_.body = Make_body();
    Finish_body(*cells_.body);
    return cells_;
}

QLabel* Item::Build_label(Page& page) {
    page_ = &page;
    if (label_) {
        cells_.label = new QLabel;
        cells_.label->setTextFormat(Qt::PlainText);
        Label_contents(*label_);
    }
    return cells_.label;
}

bool Item::Offer_caption(const Caption& caption) {
    if (!label_ && !caption_elsewhere_)
        caption_elsewhere_ = caption;
    return true;
}

void Item::Build_into(Page& page, QGridLayout& form) {
    const int row = form.rowCount();
    const auto [label, body] = Build(page);
    if (label) {
        form.addWidget(label, row, 0);
        form.addWidget(body, row, 1);
    } else {
        form.addWidget(body, row, 0, 1, 2);
    }
}

void Item::Build_across(Page& page, QGridLayout& table) {
    const int row = table.rowCount();
    const auto [label, body] = Build(page);
    if (label)
        table.addWidget(label, row, 0);
    const int column = label ? 2 : 0;
    table.addWidget(body, row, column, 1, -1);
}

void Item::Build_at(Page& page, QGridLayout& table, int row, int column) {
    const auto [label, body] = Build(page);
    if (label)
        table.addWidget(label, row, column);
    const bool in_label_cell = !label && (Spans_label_cell() || across_);
    const int first = in_label_cell ? column : column + 1;
    table.addWidget(body, row, first, 1, across_ ? -1 : column + 2 - first);
}

void Item::Refresh(Presence container) {
    Presence presence = container;
    for (const auto& [condition, otherwise] : requirements_) {
        // What is hidden is not asked: its conditions may be about an item that does not exist.
        if (presence < otherwise && !condition())
            presence = otherwise;
    }

    const bool shown = presence != Presence::hidden;
    if (cells_.label) {
        cells_.label->setVisible(shown);
        cells_.label->setEnabled(presence == Presence::applies);
        if (shown)
            cells_.label->setText(Shown(*label_));
    }
    QWidget* editor = nullptr;
    if (cells_.body)
        editor = cells_.body->focusProxy() ? cells_.body->focusProxy() : cells_.body;
    if (shown && editor) {
        if (cells_.label)
            editor->setAccessibleName(cells_.label->text());
        else if (caption_elsewhere_)
            editor->setAccessibleName(Shown(*caption_elsewhere_));
    }
    const auto any_holds = [](const std::vector<Condition>& conditions) {
        return std::ranges::any_of(conditions, [](const Condition& holds) { return holds(); });
    };
    const bool dimmable = (!dimmed_when_.empty() || !locked_when_.empty()) && shown;
    if (dimmable) {
        // Back to the usual colours, which Show may then change.
        for (QWidget* widget : {static_cast<QWidget*>(cells_.label), editor}) {
            if (widget)
                widget->setPalette(QPalette());
        }
    }
    if (shown || !cells_.body)
        Show(presence);
    if (dimmable && any_holds(dimmed_when_)) {
        for (QWidget* widget : {static_cast<QWidget*>(cells_.label), editor}) {
            if (widget)
                Dim(*widget);
        }
    }
    if (dimmable && editor && presence == Presence::applies && any_holds(locked_when_)) {
        editor->setEnabled(false);
        Keep_legible(*editor);
    }
    // Last, or a frame would claim room for contents that are about to be hidden.
    if (cells_.body)
        cells_.body->setVisible(shown && Shows_anything());
}

QString Item::Shown(const Caption& caption) const {
    return caption.Shown(page_->context());
}

Elements For_each(int first, int last, const std::function<Element(int)>& make) {
    Elements elements;
    for (int number = first; number <= last; ++number)
        elements.push_back(make(number));
    return elements;
}

void Field::Act(const Action& action) {
    const auto with_rules = [&] {
        action();
        for (const Action& rule : rules_)
            rule();
    };
    if (role_ == Role::selects) {
        if (marks_change_ && page().context().full_access())
            page().context().Set_changes_made();
        if (chooses_item_)
            page().Choose_item(with_rules);
        else
            page().Select(with_rules);
    } else
        page().Edit(with_rules);
}

void Field::Set_enabled(QWidget& editor, Presence presence) const {
    const bool applies = presence == Presence::applies;
    const bool workable =
        role_ == Role::selects || (role_ == Role::edits && page().context().full_access());
    editor.setEnabled(applies && workable);
    if (workable)
        return;

    editor.setPalette(QPalette());
    if (applies)
        Keep_legible(editor);
}

void Field::Finish_body(QWidget& body) {
    if (!marks_change_)
        return;
    QWidget& editor = body.focusProxy() ? *body.focusProxy() : body;
    editor.installEventFilter(new KeysMarkChange(&editor, page().context()));
}

void Ignore_wheel_unless_focused(QWidget& editor) {
    editor.installEventFilter(new WheelGuard(&editor));
}

}  // namespace quillon
