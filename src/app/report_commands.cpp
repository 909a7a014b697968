#include "app/report_commands.h"

#include <QMenu>

#include "app/main_window.h"

namespace quillon {

void Add_report_commands(MainWindow& window) {
    QMenu& menu = window.Add_menu("&Report");
    window.Add_command(menu, {"mnutitle", "&Title and description"},
                       [&] { window.workspace().Open_page("Form11"); });
}

}  // namespace quillon
