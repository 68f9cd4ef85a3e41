// SPDX-License-Identifier: GPL-3.0-or-later
// The letter equations of every difficulty, and the choice among several of them.

#include "model/TaskGenerator.h"

#include <algorithm>

namespace {
QString letterName(int index) {
    return QString(QChar(QLatin1Char('a').unicode() + index));
}
} // namespace

QSharedPointer<Variable> TaskGenerator::Letters::next() {
    return letterVariable(m_count++);
}

QVector<OperatorType> TaskGenerator::basicOperators() {
    return {OperatorType::ADD, OperatorType::SUB, OperatorType::MUL, OperatorType::DIV};
}

TaskGenerator::TaskGenerator(Draw draw, QVector<OperatorType> operators)
    : m_draw(std::move(draw)), m_operators(std::move(operators)) {
    // The draw picks by position, so the order is fixed whatever the caller's order was.
    std::sort(m_operators.begin(), m_operators.end());
    m_operators.erase(std::unique(m_operators.begin(), m_operators.end()), m_operators.end());
}

Task TaskGenerator::generate(Difficulty difficulty) const {
    switch (difficulty) {
    case Difficulty::Medium:
        return letterTask(2, 1);
    case Difficulty::Hard:
        return letterTask(2, 2);
    case Difficulty::Expert:
        return expertTask();
    case Difficulty::Easy:
        break;
    }
    return letterTask(1, 1);
}

Task TaskGenerator::generate(Difficulty difficulty, const TaskChooser &chooser) const {
    QVector<Task> tasks;
    const int count = std::max(chooser.candidateCount(), 1);
    for (int i = 0; i < count; ++i) {
        tasks.append(generate(difficulty));
    }
    const int chosen = chooser.choose(tasks);
    return chosen >= 0 && chosen < tasks.size() ? tasks.at(chosen) : tasks.first();
}

Task TaskGenerator::letterTask(int leftDepth, int rightDepth) const {
    Letters letters;
    const auto buildSide = [&](int depth) -> QSharedPointer<Expression> {
        if (depth != 0) {
            return randomOperatorTree(depth, OperatorType::UNDEFINED, letters);
        }
        return letters.next();
    };
    // The right side is built after the left one, so its letters follow the left side's.
    const QSharedPointer<Expression> left = buildSide(leftDepth);
    const QSharedPointer<Expression> right = buildSide(rightDepth);

    // Any letter but the last one handed out may become the variable to solve for.
    const int k = m_draw() % (letters.count() - 1);
    const QString name = letterName(k);
    Task task;
    task.unknown = findVariable(left, name);
    if (task.unknown.isNull()) {
        task.unknown = findVariable(right, name);
    }
    task.equation = QSharedPointer<Equation>::create(Equation::RelationType::EQUAL, left, right);
    return task;
}

QSharedPointer<Operator> TaskGenerator::randomOperatorTree(int depth, OperatorType parent,
                                                           Letters &letters) const {
    const OperatorType type = randomOperatorType(parent);
    // A depth below 1 is read as 1, so a wrong argument cannot recurse without end.
    if (depth <= 1) {
        const QSharedPointer<Expression> left = letters.next();
        const QSharedPointer<Expression> right = letters.next();
        return QSharedPointer<Operator>::create(type, left, right);
    }

    // Both numbers are drawn before any child, whichever shape they select.
    const bool eOdd = m_draw() % 2 == 1;
    const bool fOdd = m_draw() % 2 == 1;
    const bool leftIsTree = eOdd || fOdd;
    const bool rightIsTree = eOdd || !fOdd;
    const auto child = [&](bool isTree) -> QSharedPointer<Expression> {
        if (isTree) {
            return randomOperatorTree(depth - 1, type, letters);
        }
        return letters.next();
    };
    // The left child is built completely before the right one, for the letter order.
    const QSharedPointer<Expression> left = child(leftIsTree);
    const QSharedPointer<Expression> right = child(rightIsTree);
    return QSharedPointer<Operator>::create(type, left, right);
}

OperatorType TaskGenerator::randomOperatorType(OperatorType excluded) const {
    QVector<OperatorType> choices = m_operators;
    choices.removeAll(excluded);
    if (choices.isEmpty()) {
        return OperatorType::UNDEFINED;
    }
    return choices.at(m_draw() % choices.size());
}

QSharedPointer<Variable> letterVariable(int index) {
    return QSharedPointer<Variable>::create(letterName(index));
}

QSharedPointer<Variable> findVariable(const QSharedPointer<Expression> &expression,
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
