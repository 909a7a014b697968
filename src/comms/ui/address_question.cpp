#include "comms/ui/address_question.h"

#include "core/ui/messages.h"

namespace quillon {

bool Confirm_addresses(QWidget* parent, const Workspace& workspace) {
    if (workspace.configuration().database().addresses_verified)
        return true;
    const QString text =
        workspace.Translate_text(
            "The memory addresses in this model's database have not been verified. "
            "They may scramble the configuration of a real instrument.") +
        "\n\n" + workspace.Translate_text("Continue anyway?");
    return Show_message(parent, QMessageBox::Warning, company_name, text,
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace quillon
