// SPDX-License-Identifier: GPL-3.0-or-later
#include "explain/MovedPart.h"

#include "model/EquationText.h"
#include "model/Operator.h"

#include <QSet>

namespace {

using ExprPtr = QSharedPointer<Expression>;
using LeafSet = QSet<const Expression *>;

void collectLeaves(const ExprPtr &node, LeafSet &leaves) {
    if (node.isNull())
        return;
    if (const auto op = node.dynamicCast<Operator>()) {
        collectLeaves(op->left(), leaves);
        collectLeaves(op->right(), leaves);
        return;
    }
    leaves.insert(node.data());
}

LeafSet leavesOf(const ExprPtr &node) {
    LeafSet leaves;
    collectLeaves(node, leaves);
    return leaves;
}

// The deepest node below `node` whose leaves include all of `wanted`; null when none does.
ExprPtr smallestHolding(const ExprPtr &node, const LeafSet &wanted) {
    if (node.isNull() || !leavesOf(node).contains(wanted))
        return {};
    if (const auto op = node.dynamicCast<Operator>()) {
        if (ExprPtr inner = smallestHolding(op->left(), wanted))
            return inner;
        if (ExprPtr inner = smallestHolding(op->right(), wanted))
            return inner;
    }
    return node;
}

// The largest node below `node` made only of leaves from `allowed`; null when none is.
ExprPtr largestMadeOf(const ExprPtr &node, const LeafSet &allowed) {
    if (node.isNull())
        return {};
    const LeafSet leaves = leavesOf(node);
    if (!leaves.isEmpty() && allowed.contains(leaves))
        return node;
    const auto op = node.dynamicCast<Operator>();
    if (op.isNull())
        return {};
    const ExprPtr left = largestMadeOf(op->left(), allowed);
    const ExprPtr right = largestMadeOf(op->right(), allowed);
    if (left.isNull() || right.isNull())
        return left.isNull() ? right : left;
    return leavesOf(right).size() > leavesOf(left).size() ? right : left;
}

// A square root's degree is not drawn; a mark on it would show nowhere.
bool isHiddenDegree(const ExprPtr &side, const ExprPtr &node) {
    const auto op = side.dynamicCast<Operator>();
    if (op.isNull())
        return false;
    if (op->type() == OperatorType::SQT && op->right() == node)
        return true;
    return isHiddenDegree(op->left(), node) || isHiddenDegree(op->right(), node);
}

} // namespace

MovedPart::Parts MovedPart::find(const Equation &step, const Equation &line,
                                 const QSharedPointer<Variable> &variable) {
    ExprPtr variableSide = step.left();
    ExprPtr otherSide = step.right();
    if (!containsVariable(variableSide, variable)) {
        std::swap(variableSide, otherSide);
        if (!containsVariable(variableSide, variable))
            return {};
    }

    // The line's side that took the step's other side in is where the part went.
    const LeafSet others = leavesOf(otherSide);
    const auto sharedWithOthers = [&others](const ExprPtr &side) {
        int count = 0;
        for (const Expression *leaf : leavesOf(side))
            count += others.contains(leaf) ? 1 : 0;
        return count;
    };
    const ExprPtr target = sharedWithOthers(line.left()) >= sharedWithOthers(line.right())
                               ? line.left()
                               : line.right();

    const LeafSet fromVariableSide = leavesOf(variableSide);
    LeafSet moved;
    for (const Expression *leaf : leavesOf(target)) {
        if (fromVariableSide.contains(leaf))
            moved.insert(leaf);
    }
    if (moved.isEmpty())
        return {};

    Parts parts;
    parts.inStep = smallestHolding(variableSide, moved);
    parts.inLine = smallestHolding(target, moved);
    // A rewrite after the step (a double fraction or subtraction undone) may have split the
    // part up: the largest piece of it stands for the whole.
    if (!parts.inLine.isNull() && leavesOf(parts.inLine) != moved)
        parts.inLine = largestMadeOf(target, moved);
    if (isHiddenDegree(variableSide, parts.inStep))
        parts.inStep.reset();
    if (isHiddenDegree(target, parts.inLine))
        parts.inLine.reset();
    return parts;
}

QString MovedPart::html(const QSharedPointer<Expression> &part) {
    if (part.isNull())
        return QString();
    QString text = EquationText::display(part.data());
    const auto op = part.dynamicCast<Operator>();
    if (op && (op->type() == OperatorType::ADD || op->type() == OperatorType::SUB))
        text = QLatin1Char('(') + text + QLatin1Char(')');
    return QStringLiteral("<font color=\"%1\"><b>%2</b></font>")
        .arg(QLatin1String(kColour), text.toHtmlEscaped());
}
