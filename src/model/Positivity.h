// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Equation.h"
#include "model/Expression.h"
#include "model/Variable.h"

#include <QSharedPointer>

// Letters stand for positive numbers. Taking the square root of both sides is only a correct
// step when the squared term is positive, and squaring both sides only when the other side
// is: these checks judge that from the structure of a tree, for every positive value of its
// letters at once.
namespace Positivity {

// True when the tree is positive for every positive value of its letters: letters, positive
// numbers, and sums, products, quotients, squares and square roots of such. A difference
// never counts, whatever it holds.
bool isPositive(const QSharedPointer<Expression> &e);

// True when whatever stands under a square root anywhere in the tree is positive.
bool rootsArePositive(const QSharedPointer<Expression> &e);

// Solves a copy of the equation with the correct steps, at most maximumSteps of them. True
// when it reaches the variable alone, every root in every step stands over something
// positive, and each square or root undone had a positive term and a positive other side.
bool solvesSoundly(const QSharedPointer<Equation> &equation, const QSharedPointer<Variable> &v,
                   int maximumSteps);

} // namespace Positivity
