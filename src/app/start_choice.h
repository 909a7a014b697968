#pragma once

#include <QAction>

#include "core/translator.h"

namespace quillon {

/// Offers commands under English captions. Gives the one chosen, or null if the box is closed.
QAction* Ask_start_choice(QWidget* parent, Translator& translator,
                          const QList<std::pair<QAction*, const char*>>& choices);

}  // namespace quillon
