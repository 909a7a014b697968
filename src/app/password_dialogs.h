#pragma once

#include <QWidget>
#include <optional>

#include "app/settings.h"
#include "core/translator.h"

namespace quillon {

enum class PasswordAnswer { right, wrong, read_only, cancelled };

/// Asks for the start-up password.
PasswordAnswer Ask_password(QWidget* parent, Translator& translator, const Settings& settings);

/// Lets the user set the start-up password and switch it on or off. Gives the changed settings.
std::optional<Settings> Ask_new_password(QWidget* parent, Translator& translator,
                                         Settings settings);

}  // namespace quillon
