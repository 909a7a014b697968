#pragma once

#include <QMessageBox>

#include "core/error.h"
#include "core/translator.h"
#include "core/ui/dynamic.h"

namespace quillon {

inline constexpr auto product_name = "Quillon Configurator";
inline constexpr auto company_name = "Quillon Ltd";
inline constexpr auto error_title = "Configurator Error";

/// Shows `text` as it stands, never as mark-up, and waits for the answer.
QMessageBox::StandardButton Show_message(
    QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
    QMessageBox::StandardButton default_button = QMessageBox::NoButton);

void Show_warning(QWidget* parent, Translator& translator, const QString& english);

void Handle_run_time_error(QWidget* parent, const Error& error);

/// Where a command starts: runs it, shows an Error if it throws one, and says whether it finished.
bool Run_guarded(QWidget* parent, const Action& command);

}  // namespace quillon
