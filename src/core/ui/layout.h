#pragma once

#include "core/ui/item.h"

class QGroupBox;

namespace quillon {

/// Takes any mix of items and `Elements`, and hands its presence down to them.
class Container : public Item {
public:
    template <typename... Contents>
    explicit Container(const Contents&... contents) {
        (Add(contents), ...);
    }

    void Add(const Element& element) { children_.push_back(element); }
    void Add(const Elements& elements);

    /// Its own label names what is within, as a label beside a field names that field.
    bool Offer_caption(const Caption& caption) override;

protected:
    void Show(Presence presence) override;
    void Label_contents(const Caption& caption) override;

    /// Fills `widget` with a column of labels and a column of bodies.
    void Build_form(QWidget& widget);

    Elements children_;

private:
    QGridLayout* form_ = nullptr;
};

/// One below the other. Inside a Group or other Rows they line up with their neighbours, so
/// Rows also serve to give several items one condition.
class Rows : public Fluent<Rows, Container> {
public:
    using Fluent::Fluent;

    void Build_into(Page& page, QGridLayout& form) override;

private:
    QWidget* Make_body() override;
};

/// Rows in a frame with a title, which may be empty. With all its rows hidden, it hides too.
class Group : public Fluent<Group, Container> {
public:
    template <typename... Contents>
    explicit Group(Caption title, const Contents&... contents)
        : Fluent(contents...), title_(std::move(title)) {}

    /// It stands with its title, empty, when all its rows are hidden.
    Group& Kept_when_empty() {
        kept_when_empty_ = true;
        return *this;
    }

private:
    QWidget* Make_body() override;
    void Show(Presence presence) override;
    bool Shows_anything() const override;

    Caption title_;
    bool kept_when_empty_ = false;
    QGroupBox* frame_ = nullptr;
};

/// Side by side, sharing the width: for Groups and Rows.
class Columns : public Fluent<Columns, Container> {
public:
    using Fluent::Fluent;

private:
    QWidget* Make_body() override;
};

/// Fields side by side on one line, each after its label.
class Row : public Fluent<Row, Container> {
public:
    using Fluent::Fluent;

    void Build_across(Page& page, QGridLayout& table) override;

private:
    QWidget* Make_body() override;
};

/// One place in a `Row` of a `Table`, which its items take in turn: at most one of them is shown
/// at a time. With no items, the place stays empty. Outside a table, they stand one below the
/// other.
class Cell : public Fluent<Cell, Container> {
public:
    using Fluent::Fluent;

    void Build_at(Page& page, QGridLayout& table, int row, int column) override;

private:
    QWidget* Make_body() override;
};

/// `Row`s whose fields line up in columns. Headings are a Row of `Note`s.
class Table : public Fluent<Table, Container> {
public:
    using Fluent::Fluent;

    /// Its columns of labels and fields are all as wide as the widest of any such table on the
    /// page: a column keeps its place while the one before it is empty, and the tables line up.
    Table& Even_columns() {
        even_columns_ = true;
        return *this;
    }

private:
    QWidget* Make_body() override;
    void Show(Presence presence) override;

    bool even_columns_ = false;
    QGridLayout* table_ = nullptr;
};

/// A text on its own: a heading, a unit, a product code. With no text, an empty cell.
class Note : public Fluent<Note> {
public:
    explicit Note(Caption text = "") : text_(std::move(text)) {}

    /// The object name, for a note that shows a value.
    Note& Named(QString name);
    Note& Bold();
    /// A table's heading that stands over its column's labels as well as its fields.
    Note& Over_labels();
    /// Within a border, as a value that the page works out.
    Note& Bordered();

    /// It is a caption itself.
    bool Offer_caption(const Caption& /*caption*/) override { return false; }

private:
    QWidget* Make_body() override;
    void Show(Presence presence) override;
    bool Spans_label_cell() const override { return over_labels_; }

    Caption text_;
    QString name_;
    bool bold_ = false;
    bool over_labels_ = false;
    bool bordered_ = false;
    QLabel* widget_ = nullptr;
};

/// A widget of the page's own, such as a diagram. `show` runs at every refresh.
template <typename Widget>
class Custom : public Fluent<Custom<Widget>> {
public:
    using Step = std::function<void(Widget&)>;

    Custom(QString name, Step show, Step set_up = {})
        : name_(std::move(name)), show_(std::move(show)), set_up_(std::move(set_up)) {}

private:
    QWidget* Make_body() override {
        widget_ = new Widget;
        widget_->setObjectName(name_);
        if (set_up_)
            set_up_(*widget_);
        return widget_;
    }

    void Show(Presence presence) override {
        widget_->setEnabled(presence == Presence::applies);
        show_(*widget_);
    }

    QString name_;
    Step show_;
    Step set_up_;
    Widget* widget_ = nullptr;
};

}  // namespace quillon
