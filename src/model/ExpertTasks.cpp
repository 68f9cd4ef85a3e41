// SPDX-License-Identifier: GPL-3.0-or-later
// Expert tasks: Hard's equations with squares and square roots, at least one of them on the
// way from the side's top to the variable. Letters stand for positive numbers, and a task is
// only kept when each of its correct steps is right for every positive value of them.

#include "model/TaskGenerator.h"

#include "model/Constant.h"
#include "model/Positivity.h"

#include <QVector>

namespace {
// Far more than a task needs: about one shape in six passes the checks.
constexpr int kAttempts = 2000;
// More steps than any Expert task takes; a shape that would need more is not kept.
constexpr int kMostSteps = 16;

// A place in an equation that holds a node: a child of an operator, or a whole side.
struct Slot {
    QSharedPointer<Operator> parent; // null for a side
    bool left = true;                // which child, or which side
};

bool isSquareOrRoot(const QSharedPointer<Expression> &e) {
    const auto op = e.dynamicCast<Operator>();
    return op && (op->type() == OperatorType::SQU || op->type() == OperatorType::SQT);
}

QSharedPointer<Expression> nodeAt(const Equation &equation, const Slot &slot) {
    if (slot.parent.isNull())
        return slot.left ? equation.left() : equation.right();
    return slot.left ? slot.parent->left() : slot.parent->right();
}

// Puts the node of the slot under a square (exponent 2) or a square root (degree 2).
void wrap(Equation &equation, const Slot &slot, OperatorType type) {
    const auto wrapped = QSharedPointer<Operator>::create(type, nodeAt(equation, slot),
                                                          QSharedPointer<Constant>::create(2));
    if (slot.parent.isNull() && slot.left) {
        equation.setLeft(wrapped);
    } else if (slot.parent.isNull()) {
        equation.setRight(wrapped);
    } else if (slot.left) {
        slot.parent->setLeft(wrapped);
    } else {
        slot.parent->setRight(wrapped);
    }
}

// Every slot below (and including) the given one, top-down, with the variable's path only
// when v is given. Squares and roots are passed through but offer no place themselves, so
// that none is put straight around or inside another.
void collectSlots(const Equation &equation, const Slot &slot, const QSharedPointer<Variable> &v,
                  QVector<Slot> &out) {
    const QSharedPointer<Expression> node = nodeAt(equation, slot);
    if (!v.isNull() && !containsVariable(node, v))
        return;
    const auto op = node.dynamicCast<Operator>();
    if (isSquareOrRoot(node)) {
        collectSlots(equation, Slot{op, true}, v, out);
        return;
    }
    if (!slot.parent.isNull() && isSquareOrRoot(slot.parent))
        return;
    out.append(slot);
    if (op) {
        collectSlots(equation, Slot{op, true}, v, out);
        collectSlots(equation, Slot{op, false}, v, out);
    }
}

QVector<Slot> slotsOf(const Equation &equation, const QSharedPointer<Variable> &v) {
    QVector<Slot> places;
    collectSlots(equation, Slot{{}, true}, v, places);
    collectSlots(equation, Slot{{}, false}, v, places);
    return places;
}

OperatorType squareOrRoot(int draw) {
    return draw % 2 == 0 ? OperatorType::SQU : OperatorType::SQT;
}

// With sums and differences turned into products and quotients nothing can be negative, so
// every step of the task is sound.
void onlyProductsAndQuotients(const QSharedPointer<Expression> &e) {
    const auto op = e.dynamicCast<Operator>();
    if (op.isNull())
        return;
    if (op->type() == OperatorType::ADD)
        op->setType(OperatorType::MUL);
    else if (op->type() == OperatorType::SUB)
        op->setType(OperatorType::DIV);
    onlyProductsAndQuotients(op->left());
    onlyProductsAndQuotients(op->right());
}
} // namespace

Task TaskGenerator::expertTask() const {
    Task task;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        task = letterTask(2, 2);
        Equation &equation = *task.equation;
        // One square or root on the variable's way, then at times one more anywhere.
        const QVector<Slot> path = slotsOf(equation, task.unknown);
        const Slot onPath = path.at(m_draw() % path.size());
        wrap(equation, onPath, squareOrRoot(m_draw()));
        if (m_draw() % 2 == 0) {
            const QVector<Slot> anywhere = slotsOf(equation, {});
            const Slot any = anywhere.at(m_draw() % anywhere.size());
            wrap(equation, any, squareOrRoot(m_draw()));
        }
        if (Positivity::solvesSoundly(task.equation, task.unknown, kMostSteps))
            return task;
    }
    // Not reached in practice; a task that is sound by construction all the same.
    onlyProductsAndQuotients(task.equation->left());
    onlyProductsAndQuotients(task.equation->right());
    return task;
}
