#pragma once

namespace quillon {

/// Gives the running QApplication the program's name, icon and style.
void Set_up_application();

}  // namespace quillon
