// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Equation;
class Expression;

// Whether two trees read the same as lines of text: the same nodes in the same order, letters
// told by name, except that a sum or product inside a sum or product on its right is taken as
// part of the chain. EquationText prints a + (b − c) as "a + b − c" and a · (b · c) as
// "a · b · c", which read back as (a + b) − c and (a · b) · c: the same reading.
namespace SameReading {
bool equal(const Expression *a, const Expression *b);
bool equal(const Equation &a, const Equation &b);
} // namespace SameReading
