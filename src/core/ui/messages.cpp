#include "core/ui/messages.h"

namespace quillon {

QMessageBox::StandardButton Show_message(QWidget* parent, QMessageBox::Icon icon,
                                         const QString& title, const QString& text,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton default_button) {
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(default_button);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void Show_warning(QWidget* parent, Translator& translator, const QString& english) {
    Show_message(parent, QMessageBox::Warning, company_name, translator.Translate_text(english));
}

void Handle_run_time_error(QWidget* parent, const Error& error) {
    Show_message(parent, QMessageBox::Critical, error_title, error.message());
}

bool Run_guarded(QWidget* parent, const Action& command) {
    try {
        command();
        return true;
    } catch (const Error& error) {
        Handle_run_time_error(parent, error);
        return false;
    }
}

}  // namespace quillon
