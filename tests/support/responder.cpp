#include "support/responder.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "support/bench.h"

namespace quillon {
namespace {

template <typename T>
T Take_first(std::deque<T>& queue) {
    T first = queue.front();
    queue.pop_front();
    return first;
}

}  // namespace

Responder::Responder() {
    qApp->installEventFilter(this);
}

Responder::~Responder() {
    EXPECT_THAT(messages_, testing::IsEmpty()) << "unexpected message boxes";
    EXPECT_THAT(answers_, testing::IsEmpty()) << "expected questions were not asked";
    EXPECT_THAT(files_, testing::IsEmpty()) << "expected file dialogs did not come up";
}

bool Responder::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        if (auto* dialog = qobject_cast<QDialog*>(watched))
            QTimer::singleShot(0, dialog, [this, dialog] { Respond(*dialog); });
    }
    return false;
}

void Responder::Respond(QDialog& dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        messages_ << box->text();
        boxes_.push_back({box->windowTitle(), box->icon(), box->text()});
        QAbstractButton* button =
            answers_.empty() ? box->defaultButton() : box->button(Take_first(answers_));
        (button ? button : box->buttons().first())->click();
    } else if (auto* chooser = qobject_cast<QFileDialog*>(&dialog)) {
        auto* name = chooser->findChild<QLineEdit*>("fileNameEdit");
        proposed_files_ << name->text();
        if (files_.empty())
            return dialog.reject();
        chooser->setOption(QFileDialog::DontConfirmOverwrite);
        name->setText(Take_first(files_));
        dialog.accept();
    } else if (const auto work = dialogs_.find(dialog.objectName()); work != dialogs_.end()) {
        work->second(dialog);
    }
}

}  // namespace quillon
