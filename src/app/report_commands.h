#pragma once

namespace quillon {

class MainWindow;

void Add_report_commands(MainWindow& window);

}  // namespace quillon
