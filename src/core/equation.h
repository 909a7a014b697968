#pragma once

#include <span>

#include "core/params.h"

namespace quillon {

/// A maths or logic equation: operand 1, operator 1, operand 2 ... It runs up to and including
/// the first element that reads "END". The elements after that keep their values.
struct Equation {
    std::span<const EnumParam> operands;
    std::span<const EnumParam> operators;

    /// Operands and operators count from 1.
    bool Uses_operand(int number) const;
    bool Uses_operator(int number) const;
};

}  // namespace quillon
