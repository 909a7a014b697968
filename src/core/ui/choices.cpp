#include "core/ui/choices.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <utility>

#include "core/ui/page.h"

namespace quillon {
namespace {

Setting Special_value(NumParam& record, std::function<Limits()> ordinary,
                      std::function<int()> special) {
    const auto replaced = std::make_shared<int>(0);
    return {[=, &record] { return !ordinary().Admit(record.value); },
            [=, &record](int ticked) {
                if (ticked)
                    *replaced = std::exchange(record.value, special());
                else
                    record.value = ordinary().Limit(*replaced);
            }};
}

// Leaving a box, rather than the window or the page, is a user's action.
class LeavingMarksChange : public QObject {
public:
    LeavingMarksChange(QWidget& box, EditContext& context) : QObject(&box), context_(context) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusOut)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const auto* box = static_cast<QWidget*>(watched);
        const bool borrowed = reason == Qt::PopupFocusReason ||
                              reason == Qt::ActiveWindowFocusReason ||
                              reason == Qt::MenuBarFocusReason || reason == Qt::OtherFocusReason;
        if (!borrowed && box->isEnabled() && box->isVisible() && context_.full_access())
            context_.Set_changes_made();
        return false;
    }

private:
    EditContext& context_;
};

void Add_option(Choices& choices, const EnumParam& record, int code) {
    const auto text = record.texts.constFind(code);
    if (text != record.texts.cend() && record.limits().Admit(code))
        choices.push_back({code, text->shown});
}

}  // namespace

Setting::Setting(int& variable)
    : get([&variable] { return variable; }), set([&variable](int value) { variable = value; }) {}

Setting::Setting(std::function<int()> get, std::function<void(int)> set)
    : get(std::move(get)), set(std::move(set)) {}

Setting At_low_limit(NumParam& record) {
    return Special_value(
        record,
        [&] {
            return Limits{record.limlo + 1, record.limhi};
        },
        [&] { return record.limlo; });
}

Setting At_high_limit(NumParam& record, int sentinel) {
    return Special_value(
        record,
        [&] {
            return Limits{record.limlo, record.limhi - 1};
        },
        [&, sentinel] { return record.limits().Limit(sentinel); });
}

Choices Choices_of(const QStringList& texts, int first_code) {
    Choices choices;
    for (const QString& text : texts)
        choices.push_back({first_code++, text});
    return choices;
}

Choices Options_of(const EnumParam& record) {
    Choices choices;
    for (int code = record.limlo; code <= record.limhi; ++code)
        Add_option(choices, record, code);
    return choices;
}

Choices Options_of(const EnumParam& record, const std::vector<int>& offsets) {
    Choices choices;
    for (const int offset : offsets)
        Add_option(choices, record, record.limlo + offset);
    return choices;
}

Choices Numbered_choices(const QString& pattern, int first, int last) {
    Choices choices;
    for (int number = first; number <= last; ++number)
        choices.push_back({number, pattern.arg(number)});
    return choices;
}

void Keep_listed(int& selection, const Choices& choices) {
    if (!choices.empty() && std::ranges::find(choices, selection, &Choice::code) == choices.end())
        selection = choices.front().code;
}

// List

List::List(QString name, Ref<EnumParam> record)
    : FluentField(std::move(name)), setting_(record), record_(record) {
    label_ = setting_.name;
}

List::List(QString name, Setting setting, Dynamic<Choices> choices)
    : FluentField(std::move(name)), setting_(std::move(setting)), choices_(std::move(choices)) {
    label_ = setting_.name;
}

List& List::Mapped(Dynamic<std::vector<int>> offsets) {
    offsets_ = std::move(offsets);
    return *this;
}

List& List::Offering(std::function<bool(int)> is_offered) {
    is_offered_ = std::move(is_offered);
    return *this;
}

List& List::On_repick(Action rule) {
    repick_rule_ = std::move(rule);
    return *this;
}

QWidget* List::Make_body() {
    box_ = new QComboBox;
    box_->setObjectName(name_);
    box_->setMaxVisibleItems(20);
    box_->setFocusPolicy(Qt::StrongFocus);
    Ignore_wheel_unless_focused(*box_);

    QObject::connect(box_, &QComboBox::activated, &page(), [this](int index) {
        const int code = box_->itemData(index).toInt();
        if (repick_rule_ && code == setting_.get())
            page().Edit(repick_rule_);
        else
            Act([&] { setting_.set(code); });
    });
    return box_;
}

void List::Show(Presence presence) {
    Choices choices = choices_ ? (*choices_)() : Options_of_record();
    if (choices != listed_) {
        listed_ = std::move(choices);
        box_->clear();
        for (const auto& [code, text] : listed_)
            box_->addItem(text, code);
        // Has the entries measured afresh. Left at AdjustToContents, the list would also resize
        // itself a moment later, behind its layout's back.
        box_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        box_->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    }
    box_->setCurrentIndex(presence == Presence::blanked ? -1 : box_->findData(setting_.get()));
    Set_enabled(*box_, presence);
}

Choices List::Options_of_record() const {
    const EnumParam& record = (*record_)();
    Choices choices = offsets_ ? Options_of(record, (*offsets_)()) : Options_of(record);
    if (is_offered_)
        std::erase_if(choices, [this](const Choice& choice) { return !is_offered_(choice.code); });
    return choices;
}

List Selector(QString name, Caption label, Setting current, Dynamic<Choices> items) {
    return List(std::move(name), std::move(current), std::move(items))
        .Label(std::move(label))
        .Chooses_item();
}

// Tick

Tick::Tick(QString name, Caption text, Setting setting)
    : FluentField(std::move(name)), text_(std::move(text)), setting_(std::move(setting)) {}

Tick::Tick(QString name, const Setting& setting)
    : Tick(std::move(name), setting.name.value_or(""), setting) {}

Tick& Tick::Marks_change_on_leaving() {
    marks_change_on_leaving_ = true;
    return *this;
}

QWidget* Tick::Make_body() {
    box_ = new QCheckBox;
    box_->setObjectName(name_);
    if (marks_change_on_leaving_ && role_ == Role::edits)
        box_->installEventFilter(new LeavingMarksChange(*box_, page().context()));
    QObject::connect(box_, &QCheckBox::clicked, &page(),
                     [this](bool ticked) { Act([&] { setting_.set(ticked ? 1 : 0); }); });
    return box_;
}

void Tick::Show(Presence presence) {
    box_->setText(Without_mnemonic(Shown(text_)));
    box_->setChecked(presence != Presence::blanked && setting_.get() != 0);
    Set_enabled(*box_, presence);
}

// Options

Options::Options(QString name, Setting setting, std::vector<Caption> texts)
    : FluentField(std::move(name)), setting_(std::move(setting)), texts_(std::move(texts)) {
    label_ = setting_.name;
}

Options& Options::Storing(std::vector<int> values) {
    values_ = std::move(values);
    return *this;
}

Options& Options::Named(QStringList names) {
    names_ = std::move(names);
    return *this;
}

Options& Options::Offering(std::function<bool(int)> is_offered) {
    is_offered_ = std::move(is_offered);
    return *this;
}

Options& Options::Vertical() {
    vertical_ = true;
    return *this;
}

int Options::Value_of(int index) const {
    return values_.empty() ? index : values_.at(index);
}

QWidget* Options::Make_body() {
    auto* body = new QWidget;
    auto* layout =
        new QBoxLayout(vertical_ ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, body);
    layout->setContentsMargins({});
    buttons_ = new QButtonGroup(body);
    for (int index = 0; index < std::ssize(texts_); ++index) {
        auto* button = new QRadioButton;
        button->setObjectName(names_.value(index, QString("%1(%2)").arg(name_).arg(index)));
        buttons_->addButton(button, index);
        layout->addWidget(button);
    }
    layout->addStretch();

    QObject::connect(buttons_, &QButtonGroup::idClicked, &page(), [this](int index) {
        if (Value_of(index) != setting_.get())
            Act([&] { setting_.set(Value_of(index)); });
    });
    return body;
}

void Options::Show(Presence presence) {
    const int value = setting_.get();
    buttons_->setExclusive(false);  // An exclusive group will not let go of its last choice.
    for (int index = 0; index < std::ssize(texts_); ++index) {
        QAbstractButton& button = *buttons_->button(index);
        const bool offered = !is_offered_ || is_offered_(Value_of(index));
        button.setText(Without_mnemonic(Shown(texts_[index])));
        button.setChecked(presence != Presence::blanked && Value_of(index) == value);
        Set_enabled(button, offered ? presence : Presence::greyed);
    }
    buttons_->setExclusive(true);
}

Options Places_buttons(QString name, Setting places, int most) {
    std::vector<Caption> digits;
    for (int count = 0; count <= most; ++count)
        digits.push_back(Verbatim(QString::number(count)));
    return {std::move(name), std::move(places), std::move(digits)};
}

// Scroller

Scroller::Scroller(QString name, Setting first_row, Dynamic<Limits> range, int rows_shown)
    : FluentField(std::move(name)),
      first_row_(std::move(first_row)),
      range_(std::move(range)),
      rows_shown_(rows_shown) {
    Chooses_item();
}

Scroller& Scroller::Moving_by(int rows) {
    step_ = rows;
    return *this;
}

QWidget* Scroller::Make_body() {
    bar_ = new QScrollBar(Qt::Vertical);
    bar_->setObjectName(name_);
    bar_->setSingleStep(step_.value_or(1));
    bar_->setPageStep(step_.value_or(rows_shown_));
    bar_->setFocusPolicy(Qt::StrongFocus);
    bar_->setContextMenuPolicy(Qt::NoContextMenu);
    QObject::connect(bar_, &QScrollBar::valueChanged, &page(),
                     [this](int row) { Act([&] { first_row_.set(row); }); });
    return bar_;
}

void Scroller::Show(Presence presence) {
    const QSignalBlocker no_edit(bar_);
    const Limits range = range_();
    bar_->setRange(range.low, range.high);
    bar_->setValue(first_row_.get());
    Set_enabled(*bar_, presence);
}

// Button

Button::Button(QString name, Caption text, Action action)
    : FluentField(std::move(name)), text_(std::move(text)), action_(std::move(action)) {
    Selects();
}

Button& Button::Opens(QString page_name) {
    page_to_open_ = std::move(page_name);
    return *this;
}

Button& Button::Edits() {
    role_ = Role::edits;
    return *this;
}

QWidget* Button::Make_body() {
    button_ = new QPushButton;
    button_->setObjectName(name_);
    button_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QObject::connect(button_, &QPushButton::clicked, &page(), [this] {
        Act([this] {
            if (action_)
                action_();
            if (!page_to_open_.isEmpty())
                page().context().Open_page(page_to_open_);
        });
    });
    return button_;
}

void Button::Show(Presence presence) {
    const bool allowed = role_ == Role::selects || page().context().full_access();
    button_->setText(Without_mnemonic(Shown(text_)));
    button_->setEnabled(presence == Presence::applies && allowed);
}

}  // namespace quillon
