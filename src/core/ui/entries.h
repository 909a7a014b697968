#pragma once

#include "core/params.h"
#include "core/times.h"
#include "core/ui/item.h"

class QBoxLayout;
class QScrollBar;

namespace quillon {

class EntryBox;

/// A field that is typed into. It stores only text that the user typed: on Enter, on leaving the
/// box, and before anything else acts. An unedited box keeps its value, whatever it shows.
class TypedField : public Field {
public:
    using Field::Field;

protected:
    virtual QString Stored_text() const = 0;
    virtual void Store(const QString& typed) = 0;

    /// A chance to turn typed text down, which puts the stored text back.
    virtual bool Accept(const QString& /*typed*/) { return true; }
    /// What follows the box and its unit on their line.
    virtual void Finish_line(QBoxLayout& line);

    QWidget* Make_body() override;
    void Show(Presence presence) override;

    int characters_wide_ = 8;
    int max_length_ = 0;
    bool secret_ = false;
    bool stores_every_edit_ = false;
    std::optional<bool> keys_mark_change_;
    bool leaving_marks_change_ = true;
    bool enter_marks_change_ = true;
    std::optional<Caption> unit_;
    Action enter_rule_;
    Action leave_rule_;
    Action every_enter_rule_;
    Action every_leaving_rule_;
    Action key_rule_;

private:
    void Mark_change() const;

    EntryBox* box_ = nullptr;
    QLabel* unit_label_ = nullptr;
};

template <typename Self>
class FluentTypedField : public FluentField<Self, TypedField> {
public:
    using FluentField<Self, TypedField>::FluentField;

    /// A text after the box; an empty one shows nothing.
    Self& Unit(Caption unit) {
        this->unit_ = std::move(unit);
        return this->self();
    }
    /// Limits what can be typed, never what is shown.
    Self& Max_length(int characters) {
        this->max_length_ = characters;
        return this->self();
    }
    Self& Width(int characters) {
        this->characters_wide_ = characters;
        return this->self();
    }
    /// A rule that follows the On_edit rules when the typing ends with Enter, and only then.
    Self& On_enter(Action rule) {
        this->enter_rule_ = std::move(rule);
        return this->self();
    }
    /// A rule that follows the On_edit rules when the typing ends by leaving the box, or by a
    /// command that acts meanwhile, and only then: for a box whose Enter and leaving have
    /// different effects.
    Self& On_leave(Action rule) {
        this->leave_rule_ = std::move(rule);
        return this->self();
    }
    /// A rule that runs after every Enter in the box, typed in or not, once what was typed is
    /// stored: for a box that its page shows afresh at Enter, whatever it holds.
    Self& After_every_enter(Action rule) {
        this->every_enter_rule_ = std::move(rule);
        return this->self();
    }
    /// The same for every time the user leaves the box.
    Self& After_every_leaving(Action rule) {
        this->every_leaving_rule_ = std::move(rule);
        return this->self();
    }
    /// A rule that follows each character typed into the box, before anything commits. It
    /// stores nothing: it changes only what the page shows.
    Self& After_each_key(Action rule) {
        this->key_rule_ = std::move(rule);
        return this->self();
    }
    /// Every key typed marks a change at once, before Enter or leaving commits it, whatever
    /// the page does.
    Self& Marks_change_on_every_key() {
        this->keys_mark_change_ = true;
        return this->self();
    }
    /// Only Enter and leaving the box mark a change; the keys typed before them do not, whatever
    /// the page does.
    Self& Marks_change_on_commit_only() {
        this->keys_mark_change_ = false;
        return this->self();
    }
    /// Leaving the box marks no change unless text typed in it commits then: for a box that
    /// commits on Enter alone.
    Self& Leaving_marks_no_change() {
        this->leaving_marks_change_ = false;
        return this->self();
    }
    /// Only a commit of typed text marks a change: no key, Enter or leaving does by itself.
    Self& Only_edits_mark_change() {
        this->enter_marks_change_ = false;
        return Marks_change_on_commit_only().Leaving_marks_no_change();
    }
    /// A pass code, which is masked in read-only mode.
    Self& Secret() {
        this->secret_ = true;
        return this->self();
    }
};

/// A number: typed in engineering units, stored raw, rounded half to even and limited.
class Number : public FluentTypedField<Number> {
public:
    Number(QString name, Ref<NumParam> record);

    /// The decimal places; none unless given. Changing them never rescales the stored value.
    Number& Places(Dynamic<int> places);
    Number& Places(const NumParam& places);
    /// The typed decimals become the value of `places`, within its limits.
    Number& Places_as_typed(Ref<NumParam> places);
    /// The same, but with fewer if the number would not otherwise fit its own limits.
    Number& Places_that_fit(Ref<NumParam> places);
    /// A whole number is shown as "12" rather than "12.".
    Number& Without_trailing_point();
    /// A refresh shows the raw value as plain text ("12", "150"); it is shown with its places
    /// and point only once the user has typed it or moved its bar, until the page is activated
    /// or shows another item.
    Number& Plain_at_refresh();
    /// As Plain_at_refresh, but a typed value that moves its bar, or a move of the bar, shows it
    /// plainly too: only a typed value that leaves the bar where it was shows its point.
    Number& Plain_when_its_bar_moves();
    /// As Plain_at_refresh, but while `condition` holds a refresh shows its point, as a commit
    /// does: for a value that another field shows again through its point.
    Number& With_point_when(Condition condition);
    /// Its words are shown only once the user has typed it or moved its bar; a refresh shows
    /// the number that a word stands for.
    Number& Words_after_commit();
    /// Its words are shown at a refresh and whenever its bar moves, typing included; a typed
    /// value that leaves the bar where it was shows the number.
    Number& Words_when_the_bar_moves();
    /// It is shown and typed one higher than it is stored.
    Number& Counted_from_one();

    /// A word that is shown in place of certain values. Typed, it reads as 0, as any text does
    /// that does not begin with a number.
    Number& Word_at_low_limit(Caption word);
    Number& Word_at_high_limit(Caption word);
    Number& Word_below(Dynamic<int> threshold, Caption word);
    Number& Word_at(int value, Caption word);

    /// Holds what is typed or scrolled to these limits as well as to the record's.
    Number& Limited_to(Dynamic<Limits> limits);
    /// Text that does not begin with a number is turned down, rather than read as 0.
    Number& Only_numbers();

    /// A scroll bar beside the box. It spans the limits unless it is given a range of its own.
    Number& With_bar(QString name, std::optional<Dynamic<Limits>> range = {});
    /// How far a click in the bar's trough moves it, where that does not follow from its range.
    Number& Paging_by(int step);
    /// Puts the bar under the box, for a table whose columns are narrow.
    Number& Bar_below();
    /// A rule to run after the user has moved the bar, but not after typing.
    Number& On_scroll(Action rule);

private:
    struct Word {
        Caption text;
        std::function<bool(const NumParam&)> stands_for;
    };
    enum class PlacesMode { fixed, as_typed, that_fit };

    QString Stored_text() const override;
    void Store(const QString& typed) override;
    bool Accept(const QString& typed) override;
    void Finish_line(QBoxLayout& line) override;
    void Show(Presence presence) override;

    Number& Choose_places(Ref<NumParam> places, PlacesMode mode);
    Limits Entry_limits() const;
    void Note_commit(bool moved_its_bar);
    bool Committed_lately() const;
    bool Shows_words() const;
    bool Shows_plainly() const;

    Ref<NumParam> record_;
    Dynamic<int> places_ = 0;
    std::optional<Ref<NumParam>> places_record_;
    PlacesMode places_mode_ = PlacesMode::fixed;
    bool trailing_point_ = true;
    bool plain_at_refresh_ = false;
    bool plain_when_its_bar_moves_ = false;
    std::optional<Condition> with_point_when_;
    bool words_after_commit_ = false;
    bool words_when_the_bar_moves_ = false;
    int committed_at_view_ = -1;
    bool moved_its_bar_lately_ = true;
    bool only_numbers_ = false;
    int offset_ = 0;
    std::vector<Word> words_;
    std::optional<Dynamic<Limits>> limits_;
    QString bar_name_;
    std::optional<Dynamic<Limits>> bar_range_;
    std::optional<int> page_step_;
    bool bar_below_ = false;
    Action scroll_rule_;
    QScrollBar* bar_ = nullptr;
};

/// A tag, unit or message. It takes no more characters than its record holds.
class Text : public FluentTypedField<Text> {
public:
    Text(QString name, Ref<TextParam> record);

private:
    QWidget* Make_body() override;
    QString Stored_text() const override;
    void Store(const QString& typed) override;

    Ref<TextParam> record_;
};

/// Hours and minutes in one box. It has no label unless given one.
class Time : public FluentTypedField<Time> {
public:
    Time(QString name, Ref<NumParam> hours, Ref<NumParam> minutes, TimeKind kind);

private:
    QString Stored_text() const override;
    void Store(const QString& typed) override;

    Ref<NumParam> hours_;
    Ref<NumParam> minutes_;
    TimeKind kind_;
};

/// A box with a format of the page's own. With no `store` it is read-only.
class Entry : public FluentTypedField<Entry> {
public:
    Entry(QString name, Dynamic<QString> stored_text,
          std::function<void(const QString&)> store = {});

    /// Stores the text at every change that the user makes to it, typed or pasted.
    Entry& Storing_every_edit();

private:
    QString Stored_text() const override { return stored_text_(); }
    void Store(const QString& typed) override { store_(typed); }

    Dynamic<QString> stored_text_;
    std::function<void(const QString&)> store_;
};

}  // namespace quillon
