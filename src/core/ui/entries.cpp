#include "core/ui/entries.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QScrollBar>
#include <limits>

#include "core/numbers.h"
#include "core/ui/entry_box.h"
#include "core/ui/messages.h"
#include "core/ui/page.h"

namespace quillon {
namespace {

constexpr int shortest_bar = 130;

int Page_step(Limits range) {
    const qint64 span = qint64{range.high} - range.low;
    return span > 9999 ? 1000 : span >= 1000 ? 100 : 10;
}

// Qt inverts a scroll bar's controls for the wheel's sake: Right would step a value down.
class ArrowKeys : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Left && key != Qt::Key_Right)
            return false;
        auto* bar = static_cast<QScrollBar*>(watched);
        const bool onwards = (key == Qt::Key_Right) != bar->isRightToLeft();
        bar->triggerAction(onwards ? QAbstractSlider::SliderSingleStepAdd
                                   : QAbstractSlider::SliderSingleStepSub);
        return true;
    }
};

}  // namespace

// TypedField

QWidget* TypedField::Make_body() {
    box_ = new EntryBox(characters_wide_, max_length_);
    box_->setObjectName(name_);

    EditContext& context = page().context();
    QObject::connect(&context, &EditContext::commit_requested, box_, &EntryBox::Commit_on_leaving);
    QObject::connect(box_, &EntryBox::typed, &page(), [this] {
        if (keys_mark_change_.value_or(page().keys_mark_change()))
            Mark_change();
    });
    if (stores_every_edit_)
        QObject::connect(box_, &QLineEdit::textEdited, &page(), [this] { box_->Commit(); });
    QObject::connect(box_, &EntryBox::touched, &page(), [this] {
        if (enter_marks_change_)
            Mark_change();
        if (every_enter_rule_)
            page().Select(every_enter_rule_);
    });
    QObject::connect(box_, &EntryBox::passed, &page(), [this] {
        if (leaving_marks_change_)
            Mark_change();
        if (every_leaving_rule_)
            page().Select(every_leaving_rule_);
    });
    QObject::connect(box_, &EntryBox::entered, &page(), [this](const QString& typed) {
        if (Accept(typed))
            Act([&] { Store(typed); });
        else
            page().Refresh();
    });
    if (enter_rule_)
        QObject::connect(box_, &EntryBox::confirmed, &page(), [this] { page().Edit(enter_rule_); });
    if (leave_rule_)
        QObject::connect(box_, &EntryBox::left, &page(), [this] { page().Edit(leave_rule_); });
    // The typing goes on, so what it has typed so far stays pending.
    if (key_rule_) {
        QObject::connect(box_, &EntryBox::typed, &page(), [this] {
            Run_guarded(&page(), key_rule_);
            page().Refresh();
        });
    }

    auto* body = new QWidget;
    auto* line = new QHBoxLayout(body);
    line->setContentsMargins({});
    line->addWidget(box_);
    body->setFocusProxy(box_);
    if (unit_) {
        unit_label_ = new QLabel;
        line->addWidget(unit_label_);
    }
    Finish_line(*line);
    return body;
}

void TypedField::Mark_change() const {
    EditContext& context = page().context();
    if (role_ == Role::edits || (marks_change_ && context.full_access()))
        context.Set_changes_made();
}

void TypedField::Finish_line(QBoxLayout& line) {
    line.addStretch();
}

void TypedField::Show(Presence presence) {
    if (presence == Presence::blanked)
        box_->Show_stored({});
    else if (secret_ && !page().context().full_access())
        box_->Show_stored("****");
    else
        box_->Show_stored(Stored_text());
    Set_enabled(*box_, presence);

    if (unit_label_) {
        unit_label_->setText(Shown(*unit_));
        unit_label_->setEnabled(presence == Presence::applies);
    }
}

// Number

Number::Number(QString name, Ref<NumParam> record)
    : FluentTypedField(std::move(name)), record_(record) {
    Label([record] { return record().name; });
}

Number& Number::Places(Dynamic<int> places) {
    places_ = std::move(places);
    return *this;
}

Number& Number::Places(const NumParam& places) {
    return Places([&places] { return places.value; });
}

Number& Number::Places_as_typed(Ref<NumParam> places) {
    return Choose_places(std::move(places), PlacesMode::as_typed);
}

Number& Number::Places_that_fit(Ref<NumParam> places) {
    return Choose_places(std::move(places), PlacesMode::that_fit);
}

Number& Number::Choose_places(Ref<NumParam> places, PlacesMode mode) {
    places_record_ = places;
    places_mode_ = mode;
    return Places([places] { return places().value; });
}

Number& Number::Without_trailing_point() {
    trailing_point_ = false;
    return *this;
}

Number& Number::Plain_at_refresh() {
    plain_at_refresh_ = true;
    return *this;
}

Number& Number::Plain_when_its_bar_moves() {
    plain_when_its_bar_moves_ = true;
    return Plain_at_refresh();
}

Number& Number::With_point_when(Condition condition) {
    with_point_when_ = std::move(condition);
    return Plain_at_refresh();
}

Number& Number::Words_after_commit() {
    words_after_commit_ = true;
    return *this;
}

Number& Number::Words_when_the_bar_moves() {
    words_when_the_bar_moves_ = true;
    return *this;
}

void Number::Note_commit(bool moved_its_bar) {
    committed_at_view_ = page().views();
    moved_its_bar_lately_ = moved_its_bar;
}

bool Number::Committed_lately() const {
    return committed_at_view_ == page().views();
}

bool Number::Shows_words() const {
    if (words_after_commit_ && !Committed_lately())
        return false;
    return !Committed_lately() || !words_when_the_bar_moves_ || moved_its_bar_lately_;
}

bool Number::Shows_plainly() const {
    if (!plain_at_refresh_)
        return false;
    if (Committed_lately())
        return plain_when_its_bar_moves_ && moved_its_bar_lately_;
    return !with_point_when_ || !(*with_point_when_)();
}

Number& Number::Counted_from_one() {
    offset_ = 1;
    return *this;
}

Number& Number::Word_at_low_limit(Caption word) {
    words_.push_back({std::move(word), [](const NumParam& n) { return n.value <= n.limlo; }});
    return *this;
}

Number& Number::Word_at_high_limit(Caption word) {
    words_.push_back({std::move(word), [](const NumParam& n) { return n.value >= n.limhi; }});
    return *this;
}

Number& Number::Word_below(Dynamic<int> threshold, Caption word) {
    words_.push_back(
        {std::move(word), [threshold](const NumParam& n) { return n.value < threshold(); }});
    return *this;
}

Number& Number::Word_at(int value, Caption word) {
    words_.push_back({std::move(word), [value](const NumParam& n) { return n.value == value; }});
    return *this;
}

Number& Number::Limited_to(Dynamic<Limits> limits) {
    limits_ = std::move(limits);
    return *this;
}

Number& Number::Only_numbers() {
    only_numbers_ = true;
    return *this;
}

Number& Number::With_bar(QString name, std::optional<Dynamic<Limits>> range) {
    bar_name_ = std::move(name);
    bar_range_ = std::move(range);
    return *this;
}

Number& Number::Paging_by(int step) {
    page_step_ = step;
    return *this;
}

Number& Number::Bar_below() {
    bar_below_ = true;
    return *this;
}

Number& Number::On_scroll(Action rule) {
    scroll_rule_ = std::move(rule);
    return *this;
}

Limits Number::Entry_limits() const {
    const Limits own = record_().limits();
    const Limits wanted = limits_ ? (*limits_)() : own;
    return {own.Limit(wanted.low), own.Limit(wanted.high)};
}

QString Number::Stored_text() const {
    const NumParam& record = record_();
    for (const Word& word : words_) {
        if (word.stands_for(record) && Shows_words())
            return Shown(word.text);
    }
    if (Shows_plainly())
        return QString::number(qint64{record.value} + offset_);
    const QString text = Format_fixed(record.value + offset_, places_());
    return !trailing_point_ && text.endsWith('.') ? text.chopped(1) : text;
}

bool Number::Accept(const QString& typed) {
    if (only_numbers_ && !Begins_with_number(typed))
        return false;
    if (std::abs(Leading_number(typed)) <= std::numeric_limits<float>::max())
        return true;
    while (Show_message(&page(), QMessageBox::Critical, error_title, "Numerical Overflow",
                        QMessageBox::Retry | QMessageBox::Cancel,
                        QMessageBox::Cancel) == QMessageBox::Retry) {
    }
    return false;
}

void Number::Store(const QString& typed) {
    NumParam& record = record_();
    const int before = record.value;
    const auto noted = qScopeGuard([&] { Note_commit(record.value != before); });
    const Limits limits = Entry_limits();

    if (places_record_) {
        (*places_record_)().Set_limited(places_mode_ == PlacesMode::that_fit
                                            ? Decimals_that_fit(typed, limits)
                                            : Count_decimals_typed(typed));
    }
    const Limits as_shown{limits.low + offset_, limits.high + offset_};
    record.value = Raw_value_typed(typed, places_(), as_shown) - offset_;
}

void Number::Finish_line(QBoxLayout& line) {
    if (bar_name_.isEmpty())
        return TypedField::Finish_line(line);

    bar_ = new QScrollBar(Qt::Horizontal);
    bar_->setObjectName(bar_name_);
    bar_->setMinimumWidth(shortest_bar);
    bar_->setContextMenuPolicy(Qt::NoContextMenu);
    // Taking the focus commits typed text, so the bar steps on from the typed value.
    bar_->setFocusPolicy(Qt::ClickFocus);
    Ignore_wheel_unless_focused(*bar_);
    bar_->installEventFilter(new ArrowKeys(bar_));
    line.addWidget(bar_, 1);
    if (bar_below_)
        line.setDirection(QBoxLayout::TopToBottom);

    QObject::connect(bar_, &QScrollBar::valueChanged, &page(), [this](int position) {
        Act([&] {
            Note_commit(true);
            record_().value = Entry_limits().Limit(position);
            if (scroll_rule_)
                scroll_rule_();
        });
    });
}

void Number::Show(Presence presence) {
    TypedField::Show(presence);
    if (!bar_)
        return;

    const QSignalBlocker no_edit(bar_);
    const Limits range = bar_range_ ? (*bar_range_)() : Entry_limits();
    const bool concealed =
        presence == Presence::blanked || (secret_ && !page().context().full_access());
    bar_->setRange(range.low, range.high);
    bar_->setPageStep(page_step_.value_or(Page_step(range)));
    bar_->setValue(concealed ? range.low : record_().value);
    Set_enabled(*bar_, presence);
}

// Text

Text::Text(QString name, Ref<TextParam> record)
    : FluentTypedField(std::move(name)), record_(record) {
    Label([record] { return record().name; });
}

QWidget* Text::Make_body() {
    const int length = record_().length;
    max_length_ = max_length_ > 0 ? std::min(max_length_, length) : length;
    characters_wide_ = std::max(characters_wide_, max_length_ * 5 / 4);  // Capitals are wider.
    return TypedField::Make_body();
}

QString Text::Stored_text() const {
    return From_instrument_text(record_().text);
}

void Text::Store(const QString& typed) {
    record_().text = To_instrument_text(typed).left(record_().length);
}

// Time

Time::Time(QString name, Ref<NumParam> hours, Ref<NumParam> minutes, TimeKind kind)
    : FluentTypedField(std::move(name)), hours_(hours), minutes_(minutes), kind_(kind) {}

QString Time::Stored_text() const {
    return Format_time(hours_(), minutes_());
}

void Time::Store(const QString& typed) {
    if (!Enter_time_value(hours_(), minutes_(), typed, kind_))
        QApplication::beep();
}

// Entry

Entry::Entry(QString name, Dynamic<QString> stored_text, std::function<void(const QString&)> store)
    : FluentTypedField(std::move(name)),
      stored_text_(std::move(stored_text)),
      store_(std::move(store)) {
    if (!store_)
        Read_only();
}

Entry& Entry::Storing_every_edit() {
    stores_every_edit_ = true;
    return *this;
}

}  // namespace quillon
