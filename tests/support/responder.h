#pragma once

#include <QMessageBox>
#include <QStringList>
#include <deque>
#include <functional>
#include <map>
#include <vector>

namespace quillon {

/// Stands in for the user when a modal window comes up. A message that the test has not taken by
/// the end fails it.
class Responder : public QObject {
public:
    struct Box {
        QString title;
        QMessageBox::Icon icon;
        QString text;
    };

    Responder();
    ~Responder() override;

    /// For the next message box. One with no answer waiting gets its default button.
    void Will_answer(QMessageBox::StandardButton button) { answers_.push_back(button); }
    /// For the next file dialog. One with no file waiting is cancelled.
    void Will_choose_file(const QString& path) { files_.push_back(path); }
    /// For every dialog of that object name. `work` must close it.
    void On_dialog(const QString& name, std::function<void(QDialog&)> work) {
        dialogs_[name] = std::move(work);
    }

    /// The texts of the message boxes since the last call.
    QStringList Take_messages() {
        boxes_.clear();
        return std::exchange(messages_, {});
    }
    /// The message boxes since the last call, with their titles and icons.
    std::vector<Box> Take_boxes() {
        messages_.clear();
        return std::exchange(boxes_, {});
    }
    /// The names that the file dialogs proposed since the last call.
    QStringList Take_proposed_files() { return std::exchange(proposed_files_, {}); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Respond(QDialog& dialog);

    std::deque<QMessageBox::StandardButton> answers_;
    std::deque<QString> files_;
    std::map<QString, std::function<void(QDialog&)>> dialogs_;
    QStringList messages_;
    std::vector<Box> boxes_;
    QStringList proposed_files_;
};

}  // namespace quillon
