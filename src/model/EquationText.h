// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Operator.h"

#include <QString>

class Equation;
class Expression;

// An equation as a line of plain text a person reads, "a + b = c · (d − e)": the usual
// signs, brackets only where the order of operations needs them, "√(a + b)" and "(a + b)²".
namespace EquationText {
QString display(const Equation &equation);
QString display(const Expression *expression);
// Whether the text puts `child` in brackets as the left or the right operand of `parent`.
bool needsBrackets(const Expression *child, OperatorType parent, bool isLeft);
} // namespace EquationText
