#include "core/ui/layout.h"

#include "core/ui/page.h"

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

constexpr const char* widest_cell = "widest_cell";

// The first column of a grid's item, and how many it covers.
std::pair<int, int> Columns_of(const QGridLayout& table, int index) {
    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;
    table.getItemPosition(index, &row, &column, &rows, &columns);
    return {column, columns};
}

int Widest_cell(const QGridLayout& table) {
    int widest = 0;
    for (int index = 0; index < table.count(); ++index) {
        const auto [column, columns] = Columns_of(table, index);
        if (column > 0 && columns == 1)
            widest = std::max(widest, table.itemAt(index)->sizeHint().width());
    }
    return widest;
}

// What has yet to be shown for the first time counts as shown: a page shows its items one by one.
bool Hidden_within(const QWidget& widget, const QWidget& page) {
    for (const QWidget* inner = &widget; inner && inner != &page; inner = inner->parentWidget()) {
        if (inner->isHidden() && inner->testAttribute(Qt::WA_WState_ExplicitShowHide))
            return true;
    }
    return false;
}

// A grid gives an empty column no gap beside it, so such a column takes the gap into its width.
void Set_even_columns(QGridLayout& table, int width) {
    std::vector<bool> filled(table.columnCount());
    for (int index = 0; index < table.count(); ++index) {
        const auto [column, columns] = Columns_of(table, index);
        if (!table.itemAt(index)->isEmpty())
            std::fill_n(filled.begin() + column, columns, true);
    }
    // The last column only takes what is left over.
    for (int column = 1; column + 1 < table.columnCount(); ++column) {
        const int wanted = width + (filled[column] ? 0 : table.horizontalSpacing());
        if (table.columnMinimumWidth(column) != wanted)
            table.setColumnMinimumWidth(column, wanted);
    }
}

}  // namespace

void Container::Add(const Elements& elements) {
    children_.insert(children_.end(), elements.begin(), elements.end());
}

bool Container::Offer_caption(const Caption& caption) {
    return label_ || std::ranges::any_of(children_, [&caption](const Element& child) {
               return child->Offer_caption(caption);
           });
}

void Container::Label_contents(const Caption& caption) {
    std::ranges::any_of(children_,
                        [&caption](const Element& child) { return child->Offer_caption(caption); });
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
    table_ = Without_margins<QGridLayout>(body);
    table_->setHorizontalSpacing(column_gap);
    for (const Element& child : children_)
        child->Build_across(page(), *table_);
    table_->setColumnStretch(table_->columnCount(), 1);
    table_->setRowStretch(table_->rowCount(), 1);
    return body;
}

void Table::Show(Presence presence) {
    Container::Show(presence);
    if (!even_columns_)
        return;

    QWidget& body = *table_->parentWidget();
    body.setProperty(widest_cell, Widest_cell(*table_));
    int widest = 0;
    std::vector<QGridLayout*> tables;
    for (QWidget* other : page().findChildren<QWidget*>()) {
        const QVariant width = other->property(widest_cell);
        if (width.isValid() && !Hidden_within(*other, page())) {
            tables.push_back(qobject_cast<QGridLayout*>(other->layout()));
            widest = std::max(widest, width.toInt());
        }
    }
    for (QGridLayout* table : tables)
        Set_even_columns(*table, widest);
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

Note& Note::Bordered() {
    bordered_ = true;
    return *this;
}

QWidget* Note::Make_body() {
    widget_ = new QLabel;
    widget_->setObjectName(name_);
    widget_->setTextFormat(Qt::PlainText);
    if (bold_)
        Set_bold(*widget_, true);
    if (bordered_) {
        widget_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        widget_->setMargin(2);
    }
    return widget_;
}

void Note::Show(Presence presence) {
    widget_->setText(Shown(text_));
    widget_->setEnabled(presence == Presence::applies);
}

}  // namespace quillon
