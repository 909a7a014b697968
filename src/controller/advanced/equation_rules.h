#pragma once

// The controllers' logic equations and maths blocks.

#include <QStringList>
#include <optional>

#include "core/equation.h"
#include "store/controller_store.h"

namespace quillon {

Equation Logic_equation(const ControllerStore& store, int equation);

/// The equation as far as its "END", on three lines of about 80 characters. "!" marks an
/// inverted operand; operands and operators that are "none" are left out.
QStringList Logic_equation_preview(const ControllerStore& store, int equation);

/// A standard maths block's terms: operand 1, operator 1 ... operand 4.
Equation Maths_equation(const ControllerStore& store, int block);

/// The title of the frame that holds the inputs of a maths block of this type; none for a code
/// that names no type.
std::optional<QString> Maths_function_title(const EnumParam& type);

}  // namespace quillon
