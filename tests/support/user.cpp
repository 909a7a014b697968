#include "support/user.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QTest>

namespace quillon {
namespace {

void Require_workable(const QWidget& widget) {
    if (!widget.isEnabled() || !widget.isVisible())
        throw Error("The user cannot reach " + widget.objectName());
}

}  // namespace

const QGroupBox* Frame_around(const QWidget& widget) {
    for (const QWidget* up = widget.parentWidget(); up; up = up->parentWidget()) {
        if (const auto* frame = qobject_cast<const QGroupBox*>(up))
            return frame;
    }
    return nullptr;
}

Qt::CursorShape Pointer_shown() {
    const QCursor* step = QGuiApplication::overrideCursor();
    return step ? step->shape() : Qt::ArrowCursor;
}

std::optional<Qt::CursorShape> Pointer_when_first_seen(const QString& name, const Action& work) {
    class Watch : public QObject {
    public:
        explicit Watch(const QString& name) : name_(name) {}
        std::optional<Qt::CursorShape> shape;

    protected:
        bool eventFilter(QObject* receiver, QEvent*) override {
            if (!shape && receiver->objectName() == name_)
                shape = Pointer_shown();
            return false;
        }

    private:
        QString name_;
    } watch(name);
    qApp->installEventFilter(&watch);
    work();
    qApp->removeEventFilter(&watch);
    return watch.shape;
}

void Settle() {
    for (int round = 0; round < 3; ++round) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void Type_into(QLineEdit& box, const QString& text) {
    Require_workable(box);
    box.setFocus(Qt::MouseFocusReason);
    box.selectAll();
    if (text.isEmpty())
        QTest::keyClick(&box, Qt::Key_Delete);
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString(character), {});
}

void Pick_entry(QComboBox& list, int index) {
    Require_workable(list);
    list.setFocus(Qt::MouseFocusReason);
    list.showPopup();
    list.view()->setCurrentIndex(list.model()->index(index, 0));
    QTest::keyClick(list.view(), Qt::Key_Return);
    QApplication::processEvents();
}

void Click_on(QAbstractButton& button) {
    Require_workable(button);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(8, button.height() / 2));
    Settle();
}

void User::Alter(const QString& field) const {
    QWidget& editor = Find(field);
    if (auto* list = qobject_cast<QComboBox*>(&editor))
        Pick_entry(*list, (list->currentIndex() + 1) % list->count());
    else if (qobject_cast<QLineEdit*>(&editor))
        Enter(field, "7");
    else
        Click(field);
}

void User::Enter(const QString& box, const QString& text) const {
    Type(box, text);
    Press(box, Qt::Key_Return);
}

void User::Press(const QString& widget, Qt::Key key) const {
    Require_workable(Find(widget));
    Find(widget).setFocus(Qt::MouseFocusReason);
    QTest::keyClick(&Find(widget), key);
}

void User::Pick(const QString& list, int code) const {
    auto& box = Find<QComboBox>(list);
    if (box.findData(code) < 0)
        throw Error(QString("%1 does not offer option %2").arg(list).arg(code));
    Pick_entry(box, box.findData(code));
}

QString User::Text(const QString& widget) const {
    const QWidget& found = Find(widget);
    for (const char* property : {"currentText", "plainText", "text"}) {
        if (const QVariant text = found.property(property); text.isValid())
            return text.toString();
    }
    throw Error(widget + " has no text");
}

std::vector<int> User::Codes(const QString& list) const {
    const auto& box = Find<QComboBox>(list);
    std::vector<int> codes;
    for (int index = 0; index < box.count(); ++index)
        codes.push_back(box.itemData(index).toInt());
    return codes;
}

}  // namespace quillon
