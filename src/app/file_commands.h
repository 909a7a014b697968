#pragma once

class QMenu;

namespace quillon {

class MainWindow;

void Add_file_commands(MainWindow& window, QMenu& menu);
void Add_closing_commands(MainWindow& window, QMenu& menu);

/// Asks `question` if there are changes that would be lost, and saves them if the user says so.
/// The caller goes on only if the result is true; a save that fails throws.
bool Offer_to_save(MainWindow& window, const char* question);

}  // namespace quillon
