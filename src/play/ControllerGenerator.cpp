// SPDX-License-Identifier: GPL-3.0-or-later
// The random equation generator of the Controller: two random operator trees of letter
// variables, one of whose letters becomes the variable to solve for.

#include "play/Controller.h"

#include "model/RandomSource.h"

#include <algorithm>

namespace {
// Index 0 is "a", 1 is "b", and so on.
QString letterOf(int index) {
    return QString(QChar(QLatin1Char('a').unicode() + index));
}
} // namespace

QSharedPointer<Equation> Controller::generateEquation(int leftDepth, int rightDepth) {
    const auto buildSide = [this](int depth) -> QSharedPointer<Expression> {
        if (depth != 0) {
            return randomOperatorTree(depth, 0);
        }
        ++lastLetterIndex;
        return newVariable(lastLetterIndex);
    };
    // The right side is built after the left one, so its letters follow the left side's.
    const QSharedPointer<Expression> left = buildSide(leftDepth);
    const QSharedPointer<Expression> right = buildSide(rightDepth);

    // Any letter but the last one handed out may become the variable to solve for. Every
    // equation has at least two letters, so the divisor is never 0.
    const int k = RandomSource::next() % lastLetterIndex;
    const QString name = letterOf(k);
    unknownVariable = findVariable(left, name);
    if (unknownVariable.isNull()) {
        unknownVariable = findVariable(right, name);
    }

    lastLetterIndex = -1;
    return QSharedPointer<Equation>::create(Equation::RelationType::EQUAL, left, right);
}

QSharedPointer<Operator> Controller::randomOperatorTree(int depth, int parentOperator) {
    const auto type = static_cast<OperatorType>(randomOperatorType(parentOperator));
    const auto leaf = [this]() -> QSharedPointer<Expression> {
        ++lastLetterIndex;
        return newVariable(lastLetterIndex);
    };

    // A depth below 1 is read as 1, so a wrong argument cannot recurse without end.
    if (depth <= 1) {
        const QSharedPointer<Expression> left = leaf();
        const QSharedPointer<Expression> right = leaf();
        return QSharedPointer<Operator>::create(type, left, right);
    }

    // Both numbers are drawn before any child, whichever shape they select.
    const bool eOdd = RandomSource::next() % 2 == 1;
    const bool fOdd = RandomSource::next() % 2 == 1;
    const int childParent = static_cast<int>(type);
    const bool leftIsTree = eOdd || fOdd;
    const bool rightIsTree = eOdd || !fOdd;
    // The left child is built completely before the right one, for the letter order.
    const QSharedPointer<Expression> left =
        leftIsTree ? QSharedPointer<Expression>(randomOperatorTree(depth - 1, childParent))
                   : leaf();
    const QSharedPointer<Expression> right =
        rightIsTree ? QSharedPointer<Expression>(randomOperatorTree(depth - 1, childParent))
                    : leaf();
    return QSharedPointer<Operator>::create(type, left, right);
}

int Controller::randomOperatorType(int excluded) {
    // A QSet iterates in hash order, which Qt seeds anew in every process; ascending order
    // keeps a seeded run reproducible across runs.
    QList<int> choices = operatorChoices.values();
    std::sort(choices.begin(), choices.end());
    choices.removeAll(excluded);
    if (choices.isEmpty()) {
        return static_cast<int>(OperatorType::UNDEFINED);
    }
    return choices.at(RandomSource::next() % choices.size());
}

QSharedPointer<Variable> Controller::newVariable(int index) {
    return QSharedPointer<Variable>::create(letterOf(index));
}

QSharedPointer<Variable> Controller::findVariable(const QSharedPointer<Expression> &expression,
                                                  const QString &name) {
    if (const auto variable = expression.dynamicCast<Variable>()) {
        return variable->name() == name ? variable : QSharedPointer<Variable>();
    }
    if (const auto op = expression.dynamicCast<Operator>()) {
        const QSharedPointer<Variable> found = findVariable(op->left(), name);
        return found ? found : findVariable(op->right(), name);
    }
    return {};
}
