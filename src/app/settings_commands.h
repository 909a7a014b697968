#pragma once

namespace quillon {

class MainWindow;

void Add_settings_commands(MainWindow& window);

}  // namespace quillon
