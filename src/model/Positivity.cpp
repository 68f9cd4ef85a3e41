// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Positivity.h"

#include "model/Constant.h"
#include "model/Operator.h"

namespace Positivity {

// Judges signs by recursion over the tree, without putting in numbers for the letters.
// isPositive() is the basic test, rootsArePositive() applies it below each square root, and
// solvesSoundly() runs both on a working copy before each solving step. A false answer means only
// that positivity could not be shown.
bool isPositive(const QSharedPointer<Expression> &e) {
    if (isVariable(e.data()))
        return true;
    if (const auto constant = e.dynamicCast<Constant>())
        return constant->value() > 0;
    const auto op = e.dynamicCast<Operator>();
    if (op.isNull())
        return false;
    switch (op->type()) {
    case OperatorType::ADD:
    case OperatorType::MUL:
    case OperatorType::DIV:
        return isPositive(op->left()) && isPositive(op->right());
    case OperatorType::SQT:
    // The && order matters: the static cast is reached only once the right operand is known to be
    // a constant.
    case OperatorType::SQU:
        // Only the degree and exponent 2 occur; another one is not judged.
        return isPositive(op->left()) && isConstant(op->right().data()) &&
               op->right().staticCast<Constant>()->value() == 2;
    // With a = 1 and b = 2, a − b is negative, so the structure alone proves nothing.
    case OperatorType::SUB:
    case OperatorType::UNDEFINED:
        break;
    }
    return false;
}

bool rootsArePositive(const QSharedPointer<Expression> &e) {
    const auto op = e.dynamicCast<Operator>();
    // A leaf holds no root, which ends the recursion.
    if (op.isNull())
        return true;
    if (op->type() == OperatorType::SQT && !isPositive(op->left()))
        return false;
    return rootsArePositive(op->left()) && rootsArePositive(op->right());
}

bool solvesSoundly(const QSharedPointer<Equation> &equation, const QSharedPointer<Variable> &v,
                   int maximumSteps) {
    QSharedPointer<Equation> step = equation->clone();
    // The bound is inclusive: with maximumSteps = 2 the checks see the starting equation and the
    // results of one and two steps, and with 0 an equation already solved can still pass.
    for (int n = 0; n <= maximumSteps; ++n) {
        // Tested before isSolved(), so a solved equation still fails if its other side has a root
        // over a difference.
        if (!rootsArePositive(step->left()) || !rootsArePositive(step->right()))
            return false;
        if (step->isSolved(v))
            return true;
        const bool leftHasIt = containsVariable(step->left(), v);
        // The outermost operation on the variable's side is the one the next step undoes; a bare
        // leaf there leaves nothing to undo.
        const auto op = (leftHasIt ? step->left() : step->right()).dynamicCast<Operator>();
        const QSharedPointer<Expression> other = leftHasIt ? step->right() : step->left();
        if (op.isNull())
            return false;
        // u² = w gives u = √w, and √u = w gives u = w², only for positive u and w.
        if ((op->type() == OperatorType::SQU || op->type() == OperatorType::SQT) &&
            (!isPositive(op->left()) || !isPositive(other)))
            return false;
        if (step->solve(v).isNull())
            return false;
    }
    return false;
}

} // namespace Positivity
