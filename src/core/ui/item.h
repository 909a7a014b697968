#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/ui/dynamic.h"

class QGridLayout;
class QLabel;
class QWidget;

namespace quillon {

class Page;

/// How much of an item is there. An item is never more present than what contains it.
enum class Presence { applies, greyed, blanked, hidden };

/// Anything that a page declares. It starts as a description; Build gives it widgets, and
/// Refresh makes them show what is stored.
class Item {
public:
    /// An item on the screen is a body, and a label beside it if it has one.
    struct Cells {
        QLabel* label = nullptr;
        QWidget* body = nullptr;
    };

    virtual ~Item() = default;

    Cells Build(Page& page);
    /// Builds the item as the next row of a grid of labels and bodies.
    virtual void Build_into(Page& page, QGridLayout& form);
    /// Builds the item as the next row of a table, whose columns are pairs of label and body.
    virtual void Build_across(Page& page, QGridLayout& table);
    /// Builds the item into one pair of a table's cells: its label at `column`, its body after.
    virtual void Build_at(Page& page, QGridLayout& table, int row, int column);
    /// In a table, whether an item without a label takes its label's cell too.
    virtual bool Spans_label_cell() const { return false; }

    void Refresh(Presence container);

    /// A container's label offers its caption to the items within, in order, until one takes
    /// it: an item without a caption of its own takes it as its accessible name. Says whether
    /// it was taken, or is no longer to be offered.
    virtual bool Offer_caption(const Caption& caption);

protected:
    virtual QWidget* Make_body() = 0;
    /// Runs once, after Make_body.
    virtual void Finish_body(QWidget& /*body*/) {}
    virtual void Show(Presence presence) = 0;
    /// Asked after Show: a frame whose contents are all hidden would stand empty on the page.
    virtual bool Shows_anything() const { return true; }

    /// For an item that puts its contents into its container's grid, and so has no body.
    QLabel* Build_label(Page& page);
    /// Called with the item's own label, for an item whose label names what it holds.
    virtual void Label_contents(const Caption& /*caption*/) {}

    Page& page() const { return *page_; }
    QString Shown(const Caption& caption) const;

    struct Requirement {
        Condition condition;
        Presence otherwise;
    };

    std::optional<Caption> label_;
    /// Without a label: the caption that stands for it elsewhere, its accessible name.
    std::optional<Caption> caption_elsewhere_;
    bool across_ = false;
    std::vector<Requirement> requirements_;
    std::vector<Condition> dimmed_when_;
    std::vector<Condition> locked_when_;

private:
    Page* page_ = nullptr;
    Cells cells_;
};

/// The modifiers that every item has. Conditions add up; the least presence wins.
template <typename Self, typename Base = Item>
class Fluent : public Base {
public:
    using Base::Base;

    /// A field's label is its record's name unless it is given another, or none.
    Self& Label(Caption caption) {
        this->label_ = std::move(caption);
        return self();
    }
    Self& Unlabelled() {
        this->label_.reset();
        return self();
    }
    /// Without a label, for an item whose caption stands elsewhere: in a note beside it, in its
    /// column's heading or as its group's title. That caption is its accessible name.
    Self& Captioned_by(Caption caption) {
        this->label_.reset();
        this->caption_elsewhere_ = std::move(caption);
        return self();
    }
    /// In a table's row, its body runs on to the row's end, and starts in its label's cell if it
    /// has no label.
    Self& Across() {
        this->across_ = true;
        return self();
    }

    /// Otherwise greyed: it cannot be edited, but its value can be read.
    Self& Enabled_when(Condition condition) { return Require(condition, Presence::greyed); }
    /// Otherwise blanked: greyed, and without its value.
    Self& Applies_when(Condition condition) { return Require(condition, Presence::blanked); }
    /// Otherwise hidden, label and all.
    Self& Shown_when(Condition condition) { return Require(condition, Presence::hidden); }
    /// While it holds, its label and value are drawn in grey, although it stays as usable as
    /// it otherwise is.
    Self& Dimmed_when(Condition condition) {
        this->dimmed_when_.push_back(std::move(condition));
        return self();
    }
    /// While it holds, it cannot be worked, although its label and value are drawn as when it
    /// applies.
    Self& Locked_when(Condition condition) {
        this->locked_when_.push_back(std::move(condition));
        return self();
    }

protected:
    Self& self() { return static_cast<Self&>(*this); }

private:
    Self& Require(Condition condition, Presence otherwise) {
        this->requirements_.push_back({std::move(condition), otherwise});
        return self();
    }
};

/// Holds an item of any kind.
class Element {
public:
    template <std::derived_from<Item> Kind>
    Element(const Kind& item) : item_(std::make_shared<Kind>(item)) {}

    Item* operator->() const { return item_.get(); }

private:
    std::shared_ptr<Item> item_;
};

using Elements = std::vector<Element>;

/// The items that `make` returns for the numbers `first` to `last`. Any container takes them.
Elements For_each(int first, int last, const std::function<Element(int)>& make);

/// An item that the user works. Read-only mode and `changes_made` are dealt with here, once.
class Field : public Item {
public:
    explicit Field(QString name) : name_(std::move(name)) {}

protected:
    enum class Role { edits, selects, displays };

    /// Carries out a user's action on this field, then its rules, then refreshes the page.
    void Act(const Action& action);

    /// Enables an editor if the user may work it. A value that applies stays legible either way.
    void Set_enabled(QWidget& editor, Presence presence) const;

    void Finish_body(QWidget& body) override;

    QString name_;
    Role role_ = Role::edits;
    bool marks_change_ = false;
    bool chooses_item_ = false;
    std::vector<Action> rules_;
};

template <typename Self, typename Base = Field>
class FluentField : public Fluent<Self, Base> {
public:
    using Fluent<Self, Base>::Fluent;

    /// A rule to run after the user has changed the value. Nothing else ever runs it.
    Self& On_edit(Action rule) {
        this->rules_.push_back(std::move(rule));
        return this->self();
    }
    /// It chooses what the page shows: it works in read-only mode and is no change.
    Self& Selects() {
        this->role_ = Field::Role::selects;
        return this->self();
    }
    /// It chooses the channel, alarm or block that the page shows, and so shows every field of
    /// the page afresh, as an activation does.
    Self& Chooses_item() {
        this->chooses_item_ = true;
        return Selects();
    }
    /// A selector whose every use, a key pressed in it included, counts as a change, although
    /// it changes no record. It still works in read-only mode.
    Self& Marks_change() {
        this->marks_change_ = true;
        return this->self();
    }
    /// It only ever shows its value.
    Self& Read_only() {
        this->role_ = Field::Role::displays;
        return this->self();
    }
};

/// Scrolling a page must not change the value that happens to pass under the pointer.
void Ignore_wheel_unless_focused(QWidget& editor);

}  // namespace quillon
