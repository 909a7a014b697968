#pragma once

#include <QStringList>

#include "core/params.h"
#include "core/ui/item.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QPushButton;
class QScrollBar;

namespace quillon {

/// Where a choice is kept: in a record, in a variable of the page, or behind two functions.
struct Setting {
    // A Setting is no record, so the constraint leaves copying and moving to their constructors.
    template <typename Source>
    // NOLINTNEXTLINE(bugprone-forwarding-reference-overload)
    requires std::constructible_from<Ref<Param>, Source> Setting(Source&& source) {
        const Ref<Param> record(std::forward<Source>(source));
        get = [record] { return record().value; };
        set = [record](int value) { record().value = value; };
        name = Caption([record] { return record().name; });
    }
    Setting(int& variable);
    Setting(std::function<int()> get, std::function<void(int)> set);

    std::function<int()> get;
    std::function<void(int)> set;
    std::optional<Caption> name;
};

/// For a tick box that stands for a number's special value: "On/off", "Last", "Infinite".
/// Clearing it brings back the number that ticking it replaced, or else the one nearest to 0.
Setting At_low_limit(NumParam& record);
/// Ticked at or above the high limit. Ticking stores `sentinel`, within the limits.
Setting At_high_limit(NumParam& record, int sentinel);

/// An entry of a list. Its text is shown as it stands.
struct Choice {
    int code;
    QString text;

    bool operator==(const Choice&) const = default;
};

using Choices = std::vector<Choice>;

/// `texts`, with the codes `first_code`, `first_code` + 1 ...
Choices Choices_of(const QStringList& texts, int first_code = 0);
/// A record's options, from its low to its high limit.
Choices Options_of(const EnumParam& record);
/// Only these options of a record, in this order, counted from its low limit.
Choices Options_of(const EnumParam& record, const std::vector<int>& offsets);
/// "Trace %1" for the codes `first` to `last`.
Choices Numbered_choices(const QString& pattern, int first, int last);
/// Moves a selection that `choices` no longer has to the first of them.
void Keep_listed(int& selection, const Choices& choices);

/// A drop-down list. A stored value that it lacks selects nothing, and stays stored.
/// Picking the entry that is already stored is a pick like any other: it stores that entry
/// again, runs the rules and marks a change.
class List : public FluentField<List> {
public:
    /// The record's options, from its low to its high limit.
    List(QString name, Ref<EnumParam> record);
    List(QString name, Setting setting, Dynamic<Choices> choices);

    /// Only these options of the record, in this order, counted from its low limit.
    List& Mapped(Dynamic<std::vector<int>> offsets);
    /// Only those options of the record whose code passes the test.
    List& Offering(std::function<bool(int code)> is_offered);
    /// Picking the stored entry again runs `rule` instead of the On_edit rules, and marks a change.
    List& On_repick(Action rule);

private:
    QWidget* Make_body() override;
    void Show(Presence presence) override;
    Choices Options_of_record() const;

    Setting setting_;
    std::optional<Ref<EnumParam>> record_;
    std::optional<Dynamic<Choices>> choices_;
    std::optional<Dynamic<std::vector<int>>> offsets_;
    std::function<bool(int)> is_offered_;
    Action repick_rule_;
    Choices listed_;
    QComboBox* box_ = nullptr;
};

/// The list that chooses which channel, alarm or block a page shows.
List Selector(QString name, Caption label, Setting current, Dynamic<Choices> items);

/// A tick box. It is ticked for any value but 0, and stores 1 or 0.
class Tick : public FluentField<Tick> {
public:
    Tick(QString name, Caption text, Setting setting);
    /// Captioned with the record's name.
    Tick(QString name, const Setting& setting);

    /// Leaving the box counts as a change, clicked or not, as leaving a typed box does. The
    /// state that it stores again is the one already stored.
    Tick& Marks_change_on_leaving();

    /// Its own text says what it is.
    bool Offer_caption(const Caption& /*caption*/) override { return false; }

private:
    QWidget* Make_body() override;
    void Show(Presence presence) override;

    Caption text_;
    Setting setting_;
    bool marks_change_on_leaving_ = false;
    QCheckBox* box_ = nullptr;
};

/// Option buttons, named "name(0)", "name(1)" ... Each stores its index.
/// A stored value that has no button selects none.
class Options : public FluentField<Options> {
public:
    Options(QString name, Setting setting, std::vector<Caption> texts);

    /// The value that each button stores, where that is not its index.
    Options& Storing(std::vector<int> values);
    /// The object name of each button, where they are not an array.
    Options& Named(QStringList names);
    /// Greys the buttons whose value fails the test.
    Options& Offering(std::function<bool(int value)> is_offered);
    Options& Vertical();

private:
    QWidget* Make_body() override;
    void Show(Presence presence) override;
    int Value_of(int index) const;

    Setting setting_;
    std::vector<Caption> texts_;
    std::vector<int> values_;
    QStringList names_;
    std::function<bool(int)> is_offered_;
    bool vertical_ = false;
    QButtonGroup* buttons_ = nullptr;
};

/// The buttons "0" to `most` that choose a number of decimal places.
Options Places_buttons(QString name, Setting places, int most);

/// The vertical bar that chooses the first of the rows that a page shows.
class Scroller : public FluentField<Scroller> {
public:
    Scroller(QString name, Setting first_row, Dynamic<Limits> range, int rows_shown);

    /// How far an arrow and a click in the trough move it, in place of a row and a page.
    Scroller& Moving_by(int rows);

private:
    QWidget* Make_body() override;
    void Show(Presence presence) override;

    Setting first_row_;
    Dynamic<Limits> range_;
    int rows_shown_;
    std::optional<int> step_;
    QScrollBar* bar_ = nullptr;
};

/// A push button. Unless it `Edits`, it works in read-only mode and is no change.
class Button : public FluentField<Button> {
public:
    Button(QString name, Caption text, Action action = {});

    Button& Opens(QString page_name);
    Button& Edits();

    /// Its own text says what it does.
    bool Offer_caption(const Caption& /*caption*/) override { return false; }

private:
    QWidget* Make_body() override;
    void Show(Presence presence) override;

    Caption text_;
    Action action_;
    QString page_to_open_;
    QPushButton* button_ = nullptr;
};

}  // namespace quillon
