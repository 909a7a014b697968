#include "app/card_commands.h"

#include <QFileInfo>
#include <QMenu>

#include "app/file_commands.h"
#include "app/file_dialogs.h"
#include "app/main_window.h"
#include "app/transfer_commands.h"
#include "comms/ui/address_question.h"
#include "report/report_exports.h"
#include "store/memory_card.h"

namespace quillon {
namespace {

constexpr auto import_title = "Import from memory card";

FileType Card_files(const Workspace& workspace) {
    return {workspace.Translate_text("Memory card files"), memory_card_extension};
}

void Import(MainWindow& window) {
    Workspace& workspace = window.workspace();
    if (Refuse_during_transfer(window) ||
        !Offer_to_save(window, "Changes have been made, save before import?"))
        return;

    // A card carries no title, and the present one belongs to another configuration.
    const QString path = Ask_file_to_read(window, import_title, Card_files(workspace));
    if (!path.isEmpty())
        workspace.Load_image(Read_memory_card(workspace.model(), path),
                             QFileInfo(path).fileName().left(longest_title));
}

void Export(MainWindow& window) {
    Workspace& workspace = window.workspace();
    if (Refuse_during_transfer(window) || !Confirm_addresses(&window, workspace))
        return;

    const QString path =
        Ask_file_to_write(window, "Export to memory card", Card_files(workspace),
                          Change_extension(File_dialog_name(workspace), memory_card_extension));
    if (!path.isEmpty())
        Write_memory_card(workspace.model(), path, workspace.Make_image());
}

}  // namespace

void Add_card_commands(MainWindow& window, QMenu& menu) {
    if (!Takes_memory_card(window.workspace().model()))
        return;

    menu.addSeparator();
    window
        .Add_command(menu, {"mnucardin", "&Import from memory card", {}, {}, import_title},
                     [&] { Import(window); })
        .setIcon(Make_icon(Icon::memory_card));  // For the start choice: it has no toolbar button.
    window.Add_command(menu, {"mnucardout", "&Export to memory card"}, [&] { Export(window); })
        .setEnabled(window.workspace().full_access());
}

}  // namespace quillon
