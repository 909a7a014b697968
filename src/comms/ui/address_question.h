#pragma once

#include <QWidget>

#include "store/workspace.h"

namespace quillon {

/// To be called before a memory image leaves for an instrument, by line or by card. Unless the
/// database's addresses are verified, it asks; the caller goes on only if the result is true.
bool Confirm_addresses(QWidget* parent, const Workspace& workspace);

}  // namespace quillon
