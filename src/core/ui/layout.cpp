#include "core/ui/layout.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>

namespace quillon {
namespace {

constexpr int column_gap = 10;

template <typename Layout>
Layout* Without_margins(QWidget* widget) {
    auto* layout = new Layout(widget);
    layout->setContentsMargins({});
    return layout;
}

void Set_bold(QWidget& widget, bool bold) {
    QFont font = widget.font();
    font.setBold(bold);
    widget.setFont(font);
}

int Widest_label(const QGridLayout& form) {
    int widest = 0;
    for (int row = 0; row < form.rowCount(); ++row) {
        const QLayoutItem* first = form.itemAtPosition(row, 0);
        if (first && first != form.itemAtPosition(row, 1))
            widest = std::max(widest, first->sizeHint().width());
    }
    return widest;
}

// Groups that stand one above the other share one width for their labels.
void Align_groups_in(const QGridLayout& column) {
    std::vector<QGridLayout*> forms;
    int widest = 0;
    for (const auto* group :
         column.parentWidget()->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
        auto* form = qobject_cast<QGridLayout*>(group->layout());
        if (const int width = group->isHidden() ? 0 : Widest_label(*form); width > 0) {
            forms.push_back(form);
            widest = std::max(widest, width);
        }
    }
    for (QGridLayout* form : forms) {
        if (form->columnMinimumWidth(0) != widest)
            form->setColumnMinimumWidth(0, widest);
    }
}

}  // namespace

void Container::Add(const Elements& elements) {
    children_.insert(children_.end(), elements.begin(), elements.end());
}

void Container::Show(Presence presence) {
    for (const Element& child : children_)
        child->Refresh(presence);
    if (form_)
        Align_groups_in(*form_);
}

void Container::Build_form(QWidget& widget) {
    form_ = new QGridLayout(&widget);
    form_->setHorizontalSpacing(column_gap);
    form_->setColumnStretch(1, 1);
    for (const Element& child : children_)
        child->Build_into(page(), *form_);

    // Frames grow, to end level with their neighbours. Plain rows, and frames within a frame,
    // stay together at the top.
    if (qobject_cast<QGroupBox*>(&widget) || !widget.findChild<QGroupBox*>())
        form_->setRowStretch(form_->rowCount(), 1);
}

void Rows::Build_into(Page& page, QGridLayout& form) {
    if (label_)
        return Item::Build_into(page, form);

    Build_label(page);
    for (const Element& child : children_)
        child->Build_into(page, form);
}

QWidget* Rows::Make_body() {
    auto* body = new QWidget;
    Build_form(*body);
    body->layout()->setContentsMargins({});
    return body;
}

QWidget* Group::Make_body() {
    frame_ = new QGroupBox;
    Build_form(*frame_);

    // Only the title is bold.
    for (QWidget* child : frame_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->testAttribute(Qt::WA_SetFont))
            Set_bold(*child, false);
    }
    Set_bold(*frame_, true);
    return frame_;
}

void Group::Show(Presence presence) {
    frame_->setTitle(Without_mnemonic(Shown(title_)));
    frame_->setEnabled(presence == Presence::applies);
    Container::Show(presence);
}

bool Group::Shows_anything() const {
    if (kept_when_empty_)
        return true;
    const auto contents = frame_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return std::ranges::any_of(contents, [](const QWidget* child) { return !child->isHidden(); });
}

QWidget* Columns::Make_body() {
    auto* body = new QWidget;
    auto* columns = Without_margins<QHBoxLayout>(body);
    columns->setSpacing(column_gap);
    for (const Element& child : children_) {
        const auto [label, widget] = child->Build(page());
        if (label)
            columns->addWidget(label);
        columns->addWidget(widget);
    }
    return body;
}

QWidget* Row::Make_body() {
    auto* body = new QWidget;
    auto* line = Without_margins<QHBoxLayout>(body);
    line->setSpacing(column_gap);
    for (const Element& child : children_) {
        const auto [label, widget] = child->Build(page());
        if (label)
            line->addWidget(label);
        line->addWidget(widget);
    }
    line->addStretch(1);
    return body;
}

void Row::Build_across(Page& page, QGridLayout& table) {
    const int row = table.rowCount();
    if (QLabel* label = Build_label(page))
        table.addWidget(label, row, 0);

    int column = 1;
    for (const Element& child : children_) {
        child->Build_at(page, table, row, column);
        column += 2;
    }
}

void Cell::Build_at(Page& page, QGridLayout& table, int row, int column) {
    if (QLabel* label = Build_label(page))
        table.addWidget(label, row, column);
    for (const Element& child : children_)
        child->Build_at(page, table, row, column);
}

QWidget* Cell::Make_body() {
    auto* body = new QWidget;
    Build_form(*body);
    body->layout()->setContentsMargins({});
    return body;
}

QWidget* Table::Make_body() {
    auto* body = new QWidget;
    auto* table = Without_margins<QGridLayout>(body);
    table->setHorizontalSpacing(column_gap);
    for (const Element& child : children_)
        child->Build_across(page(), *table);
    table->setColumnStretch(table->columnCount(), 1);
    table->setRowStretch(table->rowCount(), 1);
    return body;
}

Note& Note::Named(QString name) {
    name_ = std::move(name);
    return *this;
}

Note& Note::Bold() {
    bold_ = true;
    return *this;
}

Note& Note::Over_labels() {
    over_labels_ = true;
    return *this;
}

QWidget* Note::Make_body() {
    widget_ = new QLabel;
    widget_->setObjectName(name_);
    widget_->setTextFormat(Qt::PlainText);
    if (bold_)
        Set_bold(*widget_, true);
    return widget_;
}

void Note::Show(Presence presence) {
    widget_->setText(Shown(text_));
    widget_->setEnabled(presence == Presence::applies);
}

}  // namespace quillon
