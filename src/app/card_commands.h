#pragma once

class QMenu;

namespace quillon {

class MainWindow;

/// Import and export of memory-card files, for the models that take a card.
void Add_card_commands(MainWindow& window, QMenu& menu);

}  // namespace quillon
