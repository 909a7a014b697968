#pragma once

#include <QLineEdit>

namespace quillon {

/// A line edit that knows whether its text is the user's or the record's.
class EntryBox : public QLineEdit {
    Q_OBJECT

public:
    /// `max_length`, if not 0, limits what can be typed but never what is shown.
    EntryBox(int characters_wide, int max_length);

    /// Shows a stored value, unless the user is in the middle of typing another.
    void Show_stored(const QString& stored);

    /// Hands over the typed text, if there is any.
    void Commit();
    /// Hands it over as leaving the box does. A command that acts while the user is typing
    /// takes the text so, as if the focus had moved on.
    void Commit_on_leaving();

    QSize sizeHint() const override;

Q_SIGNALS:
    void entered(const QString& text);
    /// Follows `entered` if it was the Enter key that handed the text over.
    void confirmed();
    /// Follows `entered` if it was leaving the box that handed the text over.
    void left();
    /// The user typed a character, or a key such as Backspace that stands for one.
    void typed();
    /// The user pressed Enter in the box. It follows what the Enter handed over.
    void touched();
    /// The user left the box, typed in or not. It follows what the leaving handed over.
    void passed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int characters_wide_;
    bool typed_in_ = false;
};

}  // namespace quillon
