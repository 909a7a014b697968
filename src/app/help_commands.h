#pragma once

namespace quillon {

class MainWindow;

void Add_help_commands(MainWindow& window);

}  // namespace quillon
