// SPDX-License-Identifier: GPL-3.0-or-later
// Which wrong candidates a step offers beside the correct one. Every mistake kind that applies
// makes its line; of these a set is drawn that gives the correct answer away by no surface a
// learner could pick by without doing the algebra.
#pragma once

#include "model/Equation.h"
#include "model/Variable.h"

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QVector>

namespace WrongCandidates {

// What a candidate shows at a glance.
struct Surface {
    bool variableLeft = false;
    bool variableRight = false;
    QString left;
    QString right;
    bool fractionBar = false;
    bool root = false;
    bool square = false;
};
Surface surfaceOf(const Equation &equation, const QSharedPointer<Variable> &v);

// The wrong line of every kind that applies to the step, in the order of the kinds, each
// printed unlike the correct step and unlike every line before it, and each with the variable
// on the side where the correct step has it.
QList<QSharedPointer<Equation>> possible(const Equation &current, const Equation &correct,
                                         const QSharedPointer<Variable> &v);

// Whether the correct step beside these wrong ones gives nothing away: every fraction bar, root
// and square kind of the correct step is in a wrong one too; and, with three candidates or more,
// the correct one is not alone in having or lacking one of them, nor alone in how one of its
// sides reads.
bool fair(const Equation &correct, const QList<QSharedPointer<Equation>> &wrong,
          const QSharedPointer<Variable> &v);

// Up to `maximum` wrong candidates for the step from `current`, two at least where two can be
// made: among the fair sets, those whose correct candidate stands out least from the others in
// what is seen at a glance (fraction bars, roots, squares, length, operations, how each side
// reads); one of them drawn with one number from RandomSource, a set weighted by the sum of its
// kinds' weights (indexed by kind; empty, or a weight below 1, counts 1). When no set is fair,
// one of the largest. Empty when the step is solved.
QList<QSharedPointer<Equation>> choose(const Equation &current, const QSharedPointer<Variable> &v,
                                       int maximum, const QVector<int> &weights = {});

} // namespace WrongCandidates
