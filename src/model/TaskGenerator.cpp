// SPDX-License-Identifier: GPL-3.0-or-later
// The letter equations of every difficulty, and the choice among several of them.

#include "model/TaskGenerator.h"

#include "model/EquationText.h"

#include <algorithm>

namespace {
QString letterName(int index) {
    return QString(QChar(QLatin1Char('a').unicode() + index));
}

// Easy's alphabets: a b c d, p q r s, u v w x.
constexpr int kEasyFirstLetters[] = {0, 15, 20};
constexpr int kEasyShapes = 5;
// A task drawn again as often as this when it was given lately; far more than Easy needs.
constexpr int kFreshAttempts = 200;

QString identity(const Task &task) {
    return EquationText::display(*task.equation) + QStringLiteral(" for ") + task.unknown->name();
}

void collectLeaves(const QSharedPointer<Expression> &e, QVector<QSharedPointer<Variable>> &out) {
    if (const auto variable = e.dynamicCast<Variable>()) {
        out.append(variable);
    } else if (const auto op = e.dynamicCast<Operator>()) {
        collectLeaves(op->left(), out);
        collectLeaves(op->right(), out);
    }
}
} // namespace

QSharedPointer<Variable> TaskGenerator::Letters::next() {
    return letterVariable(m_first + m_count++);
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
    return easyTask();
}

Task TaskGenerator::generateFresh(Difficulty difficulty, RecentTasks &recent,
                                  const TaskChooser *chooser) const {
    Task task;
    for (int attempt = 0; attempt < kFreshAttempts; ++attempt) {
        task = chooser ? generate(difficulty, *chooser) : generate(difficulty);
        if (!recent.contains(difficulty, task))
            break;
    }
    recent.add(difficulty, task);
    return task;
}

Task TaskGenerator::easyTask() const {
    // The draws: the shape, the alphabet, the operators (a node before its child), the variable.
    const int shape = m_draw() % kEasyShapes;
    Letters letters(kEasyFirstLetters[m_draw() % int(std::size(kEasyFirstLetters))]);
    QSharedPointer<Expression> left;
    QSharedPointer<Expression> right;
    if (shape <= 1) {
        // a op b = c op d, as ever.
        left = randomOperatorTree(1, OperatorType::UNDEFINED, letters);
        right = randomOperatorTree(1, OperatorType::UNDEFINED, letters);
    } else {
        const bool onTheLeft = m_draw() % 2 == 0;
        const auto side = [&]() -> QSharedPointer<Expression> {
            if (shape == 2)
                return randomOperatorTree(1, OperatorType::UNDEFINED, letters);
            // Two operations on one side, the inner one first or second.
            const OperatorType outer = randomOperatorType(OperatorType::UNDEFINED);
            const OperatorType inner = randomOperatorType(outer);
            if (shape == 3) {
                const auto first = letters.next();
                const auto second = letters.next();
                const auto innerNode = QSharedPointer<Operator>::create(inner, first, second);
                return QSharedPointer<Operator>::create(outer, innerNode, letters.next());
            }
            const auto first = letters.next();
            const auto second = letters.next();
            const auto third = letters.next();
            return QSharedPointer<Operator>::create(
                outer, first, QSharedPointer<Operator>::create(inner, second, third));
        };
        if (onTheLeft) {
            left = side();
            right = letters.next();
        } else {
            left = letters.next();
            right = side();
        }
    }
    // Any letter of a side that is more than one letter.
    QVector<QSharedPointer<Variable>> candidates;
    for (const auto &s : {left, right})
        if (isOperator(s.data()))
            collectLeaves(s, candidates);
    Task task;
    task.unknown = candidates.at(m_draw() % candidates.size());
    task.equation = QSharedPointer<Equation>::create(Equation::RelationType::EQUAL, left, right);
    return task;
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

bool RecentTasks::contains(Difficulty difficulty, const Task &task) const {
    return m_recent.value(int(difficulty)).contains(identity(task));
}

void RecentTasks::add(Difficulty difficulty, const Task &task) {
    QStringList &recent = m_recent[int(difficulty)];
    recent.append(identity(task));
    while (recent.size() > kRemembered)
        recent.removeFirst();
}
