#pragma once

namespace quillon {

class MainWindow;

void Add_transfer_commands(MainWindow& window);

/// Whether a transfer is running; if so, the user is told that what they asked for must wait.
bool Refuse_during_transfer(MainWindow& window);

}  // namespace quillon
