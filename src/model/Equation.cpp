// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Equation.h"
#include "model/StepLog.h"

namespace {

// Gives null for a null expression as well as for one that is not an operator. hasType counts null
// as no match, so the rules below can test operands without null checks of their own.
QSharedPointer<Operator> asOperator(const QSharedPointer<Expression> &e) {
    return e.dynamicCast<Operator>();
}

bool hasType(const QSharedPointer<Operator> &op, OperatorType type) {
    return !op.isNull() && op->type() == type;
}

} // namespace

Equation::Equation(RelationType relation, QSharedPointer<Expression> left,
                   QSharedPointer<Expression> right)
    : m_relation(relation), m_left(std::move(left)), m_right(std::move(right)) {}

Equation::~Equation() = default;

QString Equation::relationString(RelationType relation) {
    switch (relation) {
    case RelationType::EQUAL:
        return QStringLiteral("=");
    case RelationType::GREATER:
        return QStringLiteral(">");
    case RelationType::GREATER_EQUAL:
        return QStringLiteral(">=");
    case RelationType::LESS:
        return QStringLiteral("<");
    case RelationType::LESS_EQUAL:
        return QStringLiteral("<=");
    }
    return QString();
}

QString Equation::toString() const {
    const QString left = m_left.isNull() ? QString() : m_left->toString();
    const QString right = m_right.isNull() ? QString() : m_right->toString();
    return left + QLatin1Char(' ') + relationString() + QLatin1Char(' ') + right;
}

QSharedPointer<Equation> Equation::clone() const {
    // A side that is not an operator is shared by both equations. Operators have to be copied,
    // because the simplifying rules change their type and operands in place and would otherwise
    // alter the other equation too.
    const auto copySide = [](const ExprPtr &side) {
        return isOperator(side.data()) ? side->clone() : side;
    };
    auto copy = QSharedPointer<Equation>::create(m_relation, copySide(m_left), copySide(m_right));
    // The constructor does not take the mistake type, so it has to be carried over separately.
    copy->setMistakeType(m_mistakeType);
    return copy;
}

// Either side will do: x = 5 and 5 = x both count as solved. What stands on the other side is not
// looked at.
bool Equation::isSolved(const QSharedPointer<Variable> &v) const {
    return isSameVariable(m_left.data(), v) || isSameVariable(m_right.data(), v);
}

// Rewrites the quotient at the top of a side in place and tells whether it did. The top node stays
// the same object, so m_left or m_right needs no new value afterwards.
bool Equation::simplifyDoubleFraction(const QSharedPointer<Expression> &side) {
    const OpPtr top = asOperator(side);
    if (!hasType(top, OperatorType::DIV))
        return false;
    const OpPtr l = asOperator(top->left());
    const OpPtr r = asOperator(top->right());
    const bool leftIsQuotient = hasType(l, OperatorType::DIV);
    const bool rightIsQuotient = hasType(r, OperatorType::DIV);

    // Comes first because the two single cases below would match here as well. (12/4)/(6/2) turns
    // into (12*2)/(4*6), and both are 1.
    if (leftIsQuotient && rightIsQuotient) {
        // (a/b)/(c/d) -> (a*d)/(b*c), reusing the three operator nodes.
        const ExprPtr b = l->right();
        const ExprPtr c = r->left();
        const ExprPtr d = r->right();
        l->setType(OperatorType::MUL);
        r->setType(OperatorType::MUL);
        // b, c and d were taken out beforehand, since these calls overwrite the operands they came
        // from.
        l->setRight(d);
        r->setLeft(b);
        r->setRight(c);
        return true;
    }
    // (12/2)/3 turns into 12/(2*3), and both are 2.
    if (leftIsQuotient) {
        // (a/b)/c -> a/(b*c)
        const ExprPtr c = top->right();
        top->setLeft(l->left());
        top->setRight(QSharedPointer<Operator>::create(OperatorType::MUL, l->right(), c));
        return true;
    }
    // 12/(6/2) turns into (12*2)/6, and both are 4.
    if (rightIsQuotient) {
        // a/(c/d) -> (a*d)/c
        const ExprPtr a = top->left();
        top->setLeft(QSharedPointer<Operator>::create(OperatorType::MUL, a, r->right()));
        top->setRight(r->left());
        return true;
    }
    return false;
}

bool Equation::simplifyDoubleSubtraction(const QSharedPointer<Expression> &side) {
    const OpPtr top = asOperator(side);
    if (!hasType(top, OperatorType::SUB))
        return false;
    const OpPtr l = asOperator(top->left());
    const OpPtr r = asOperator(top->right());

    if (hasType(l, OperatorType::SUB)) {
        // (a-b)-c is already in its plainest form.
        if (!hasType(r, OperatorType::SUB))
            return false;
        // (a-b)-(c-d) -> ((a-b)-c)+d
        const auto aMinusB =
            QSharedPointer<Operator>::create(OperatorType::SUB, l->left(), l->right());
        // The last sign changes with the brackets gone, so the top node becomes a sum:
        // (10-2)-(5-1) turns into ((10-2)-5)+1, and both are 4.
        top->setType(OperatorType::ADD);
        top->setLeft(QSharedPointer<Operator>::create(OperatorType::SUB, aMinusB, r->left()));
        top->setRight(r->right());
        return true;
    }
    // 10-(5-1) turns into (10+1)-5, and both are 6. The top node remains a difference.
    if (hasType(r, OperatorType::SUB)) {
        // a-(c-d) -> (a+d)-c
        const ExprPtr a = top->left();
        top->setLeft(QSharedPointer<Operator>::create(OperatorType::ADD, a, r->right()));
        top->setRight(r->left());
        return true;
    }
    return false;
}

// Compares the node itself with the present left side, so the answer holds only until m_left is
// replaced; place() therefore asks before it assigns.
bool Equation::opWasLeft(const OpPtr &op) const {
    return !op.isNull() && static_cast<const Expression *>(op.data()) == m_left.data();
}

void Equation::place(const OpPtr &op, ExprPtr variableSide, ExprPtr otherSide) {
    // The variable's part stays on the side where op stood.
    if (opWasLeft(op)) {
        m_left = std::move(variableSide);
        m_right = std::move(otherSide);
    } else {
        m_left = std::move(otherSide);
        m_right = std::move(variableSide);
    }
}

// The left side is tried first and wins when both hold the variable. If neither does, the two
// output arguments are left untouched.
bool Equation::findSides(const VarPtr &v, ExprPtr &variableSide, ExprPtr &other) const {
    if (containsVariable(m_left, v)) {
        variableSide = m_left;
        other = m_right;
    } else if (containsVariable(m_right, v)) {
        variableSide = m_right;
        other = m_left;
    } else {
        return false;
    }
    return true;
}

// Takes one step: it undoes the topmost operator on the variable's side and returns the strategy
// that describes it. For 2*x+3 = 11 the first call gives 2*x = 11-3 and the second x = (11-3)/2. A
// null result means that no step was made and both sides are as before.
QSharedPointer<SolveStrategy> Equation::solve(const QSharedPointer<Variable> &v) {
    ExprPtr variableSide;
    ExprPtr other;
    if (!findSides(v, variableSide, other)) {
        return {};
    }

    // Null when the side is the bare variable, so there is nothing left to undo.
    const OpPtr op = asOperator(variableSide);
    if (op.isNull())
        return {};

    QSharedPointer<SolveStrategy> strategy;
    switch (op->type()) {
    case OperatorType::ADD:
    case OperatorType::MUL:
        strategy = solveAddOrMul(v, op, other);
        break;
    case OperatorType::SUB:
    case OperatorType::DIV:
        strategy = solveSubOrDiv(v, op, other);
        break;
    case OperatorType::SQT:
    case OperatorType::SQU:
        strategy = solveSquOrSqt(v, op, other);
        break;
    case OperatorType::UNDEFINED:
        break;
    }
    if (!strategy.isNull())
        strategy->setVariable(v);
    return strategy;
}

QSharedPointer<SolveStrategy> Equation::solveAddOrMul(const VarPtr &v, const OpPtr &op,
                                                      const ExprPtr &other) {
    // Commutative: whichever operand lacks the variable is the one moved.
    ExprPtr kept;
    ExprPtr moved;
    // If both operands hold the variable, the left one is kept and the right one moves.
    if (containsVariable(op->left(), v)) {
        kept = op->left();
        moved = op->right();
    } else if (containsVariable(op->right(), v)) {
        kept = op->right();
        moved = op->left();
    } else {
        qCDebug(lcSteps) << "solveAddOrMul returns false";
        return {};
    }

    // The operand moves over under the inverse operation. For x*(6/2) = 12 the other side becomes
    // 12/(6/2), which simplifyDoubleFraction below turns into (12*2)/6.
    const auto moving = QSharedPointer<Operator>::create(op->inverseType(), other, moved);
    place(op, kept, moving);

    auto strategy = QSharedPointer<SolveStrategy>::create();
    strategy->setSolveTypeFromOperator(op->type());

    // Dividing by a quotient or subtracting a difference leaves a double fraction or
    // double subtraction at the top of a side; each rule rewrites one side at most.
    if (!simplifyDoubleFraction(m_left))
        simplifyDoubleFraction(m_right);
    if (!simplifyDoubleSubtraction(m_left))
        simplifyDoubleSubtraction(m_right);
    return strategy;
}

QSharedPointer<SolveStrategy> Equation::solveSubOrDiv(const VarPtr &v, const OpPtr &op,
                                                      const ExprPtr &other) {
    if (!containsVariable(op->left(), v) && !containsVariable(op->right(), v)) {
        qCDebug(lcSteps) << "solveSubOrDiv returns false";
        return {};
    }
    // Not commutative: the subtrahend or divisor moves, even when it holds the variable.
    const auto moving = QSharedPointer<Operator>::create(op->inverseType(), other, op->right());
    // With the variable in the divisor this is only half the way: 12/x = 3 becomes 12 = 3*x, and
    // the next call of solve() moves the 3 to give 12/3 = x.
    place(op, op->left(), moving);

    auto strategy = QSharedPointer<SolveStrategy>::create();
    strategy->setSolveTypeFromOperator(op->type());
    return strategy;
}

QSharedPointer<SolveStrategy> Equation::solveSquOrSqt(const VarPtr &v, const OpPtr &op,
                                                      const ExprPtr &other) {
    // A variable found only in the exponent or degree cannot be freed by this step, so the
    // equation stays as it is.
    if (!containsVariable(op->left(), v)) {
        qCDebug(lcSteps) << "solveSquOrSqt returns false";
        return {};
    }
    // The degree or exponent goes with the inverse operation; the base or radicand is
    // always put on the left.
    const auto moving = QSharedPointer<Operator>::create(op->inverseType(), other, op->right());
    // op and other refer to pointers held by solve(), so the nodes stay alive while both sides are
    // replaced.
    m_left = op->left();
    m_right = moving;

    auto strategy = QSharedPointer<SolveStrategy>::create();
    strategy->setSolveTypeFromOperator(op->type());
    return strategy;
}
