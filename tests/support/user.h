#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QScrollBar>

#include <optional>

#include "core/error.h"
#include "core/ui/dynamic.h"

namespace quillon {

/// Lets Qt deliver what is waiting, deletions included.
void Settle();

/// The pointer over the program's windows: the hourglass of a step, or else the arrow.
Qt::CursorShape Pointer_shown();
/// The pointer shown when an object of this name first heard of anything while `work` ran; none
/// when no such object did.
std::optional<Qt::CursorShape> Pointer_when_first_seen(const QString& name, const Action& work);

// What a user can do to a widget, done with real key and mouse events.
void Type_into(QLineEdit& box, const QString& text);
void Pick_entry(QComboBox& list, int index);
void Click_on(QAbstractButton& button);

/// The innermost frame that holds a widget, if any does.
const QGroupBox* Frame_around(const QWidget& widget);

/// Works the widgets of one window by their object names.
class User {
public:
    explicit User(QWidget& window) : window_(&window) {}

    template <typename Widget = QWidget>
    Widget& Find(const QString& name) const {
        if (auto* widget = window_->findChild<Widget*>(name))
            return *widget;
        throw Error(window_->objectName() + " has no such widget: " + name);
    }

    /// Replaces a box's text, and leaves it pending.
    void Type(const QString& box, const QString& text) const {
        Type_into(Find<QLineEdit>(box), text);
    }
    /// Types, then presses Enter.
    void Enter(const QString& box, const QString& text) const;
    /// Focuses a widget if it has not got the focus, and presses a key.
    void Press(const QString& widget, Qt::Key key) const;
    /// Picks the entry with this option code.
    void Pick(const QString& list, int code) const;
    void Click(const QString& button) const { Click_on(Find<QAbstractButton>(button)); }
    /// Gives a field another value than it has: a list its next entry, a box 7, a button a click.
    void Alter(const QString& field) const;

    /// The text of a box, note or list.
    QString Text(const QString& widget) const;
    /// The option codes of a list's entries.
    std::vector<int> Codes(const QString& list) const;
    bool Is_ticked(const QString& button) const {
        return Find<QAbstractButton>(button).isChecked();
    }
    bool Is_enabled(const QString& widget) const { return Find(widget).isEnabled(); }
    bool Is_shown(const QString& widget) const { return Find(widget).isVisible(); }

    QWidget& window() const { return *window_; }

private:
    QWidget* window_;
};

}  // namespace quillon
