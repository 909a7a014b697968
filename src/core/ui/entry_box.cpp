#include "core/ui/entry_box.h"

#include <QKeyEvent>
#include <QValidator>
#include <utility>

namespace quillon {
namespace {

// A text that is already too long can still be shortened.
class LengthLimit : public QValidator {
public:
    LengthLimit(QLineEdit& box, int max_length) : QValidator(&box), max_length_(max_length) {
        connect(&box, &QLineEdit::textChanged, this,
                [this](const QString& text) { present_length_ = text.size(); });
    }

    State validate(QString& text, int& /*cursor*/) const override {
        return text.size() <= max_length_ || text.size() < present_length_ ? Acceptable : Invalid;
    }

private:
    int max_length_;
    qsizetype present_length_ = 0;
};

}  // namespace

EntryBox::EntryBox(int characters_wide, int max_length) : characters_wide_(characters_wide) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (max_length > 0)
        setValidator(new LengthLimit(*this, max_length));
    connect(this, &QLineEdit::textEdited, this, [this] { typed_in_ = true; });
}

void EntryBox::Show_stored(const QString& stored) {
    if (typed_in_ || stored == text())
        return;
    // While a text is invalid QLineEdit accepts any edit, so the limit is off while it is set.
    const QValidator* limit = validator();
    setValidator(nullptr);
    setText(stored);
    setValidator(limit);
    setCursorPosition(hasFocus() ? static_cast<int>(stored.size()) : 0);
}

void EntryBox::Commit() {
    if (std::exchange(typed_in_, false))
        Q_EMIT entered(text());
}

void EntryBox::Commit_on_leaving() {
    const bool was_typed_in = typed_in_;
    Commit();
    if (was_typed_in)
        Q_EMIT left();
}

QSize EntryBox::sizeHint() const {
    const int padding = fontMetrics().height();
    return {characters_wide_ * fontMetrics().horizontalAdvance('0') + padding,
            QLineEdit::sizeHint().height()};
}

void EntryBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QLineEdit::keyPressEvent(event);
        // A character counts as typed even where the box is full and turns it down.
        if (!event->text().isEmpty())
            Q_EMIT typed();
        return;
    }
    const bool was_typed_in = typed_in_;
    Commit();
    if (was_typed_in)
        Q_EMIT confirmed();
    Q_EMIT touched();
}

void EntryBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);

    // A menu or another window only borrows the focus: the user has not finished typing.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason ||
        reason == Qt::MenuBarFocusReason)
        return;

    // Qt also moves the focus on from a box that is hidden or disabled.
    const bool left_by_user = reason != Qt::OtherFocusReason && isEnabled() && isVisible();
    Commit_on_leaving();
    if (left_by_user)
        Q_EMIT passed();
}

}  // namespace quillon
