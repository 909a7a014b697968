#pragma once

namespace quillon {

/// Gives the running QApplication the program's name, icon and style, and lets a write at a
/// system limit fail with its reason rather than end the program.
void Set_up_application();

}  // namespace quillon
