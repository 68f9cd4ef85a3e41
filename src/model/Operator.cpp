// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Operator.h"

// Builds and describes the inner nodes of an expression tree, each holding an operation and two
// shared child expressions. The static functions map an operation to its inverse, its counterpart
// one level up or down, or a text, and the header's members without arguments pass m_type to them.
// toString() and clone() walk down through the children's own virtual functions, so a call on the
// root covers the tree.
Operator::Operator(OperatorType type, QSharedPointer<Expression> left,
                   QSharedPointer<Expression> right)
    : m_type(type), m_left(std::move(left)), m_right(std::move(right)) {}

// The pairs work both ways: ADD gives SUB and SUB gives ADD, so applying this twice returns the
// type it started from.
Operator::OperatorType Operator::inverseType(OperatorType type) {
    switch (type) {
    case OperatorType::UNDEFINED:
        return OperatorType::UNDEFINED;
    case OperatorType::ADD:
        return OperatorType::SUB;
    case OperatorType::SUB:
        return OperatorType::ADD;
    case OperatorType::MUL:
        return OperatorType::DIV;
    case OperatorType::DIV:
        return OperatorType::MUL;
    case OperatorType::SQT:
        return OperatorType::SQU;
    case OperatorType::SQU:
        return OperatorType::SQT;
    }
    // An unknown value has no inverse and is handed back as it came.
    return type;
}

// Swaps ADD with MUL and SUB with DIV, so a second call undoes the first.
Operator::OperatorType Operator::crossChangeType(OperatorType type) {
    switch (type) {
    case OperatorType::ADD:
        return OperatorType::MUL;
    case OperatorType::SUB:
        return OperatorType::DIV;
    case OperatorType::MUL:
        return OperatorType::ADD;
    case OperatorType::DIV:
        return OperatorType::SUB;
    case OperatorType::UNDEFINED:
    case OperatorType::SQT:
    case OperatorType::SQU:
        break;
    }
    // Squares and roots have no counterpart here. Unlike inverseType(), a number outside the
    // enumeration also becomes UNDEFINED instead of being handed back.
    return OperatorType::UNDEFINED;
}

QString Operator::typeName(OperatorType type) {
    switch (type) {
    case OperatorType::UNDEFINED:
        return QStringLiteral("[undefined]");
    case OperatorType::ADD:
        return QStringLiteral("ADD");
    case OperatorType::SUB:
        return QStringLiteral("SUB");
    case OperatorType::MUL:
        return QStringLiteral("MUL");
    case OperatorType::DIV:
        return QStringLiteral("DIV");
    case OperatorType::SQT:
        return QStringLiteral("SQT");
    case OperatorType::SQU:
        return QStringLiteral("SQU");
    }
    // Reached only by a number outside the enumeration, which keeps it distinguishable from a
    // genuine UNDEFINED.
    return QStringLiteral("!!!");
}

QString Operator::symbol(OperatorType type) {
    switch (type) {
    case OperatorType::UNDEFINED:
        return QStringLiteral("[undefined]");
    case OperatorType::ADD:
        return QStringLiteral("+");
    case OperatorType::SUB:
        return QStringLiteral("-");
    case OperatorType::MUL:
        return QString(kMultiplicationSign);
    case OperatorType::DIV:
        return QStringLiteral("/");
    case OperatorType::SQT:
        return QStringLiteral("SQRT");
    case OperatorType::SQU:
        return QStringLiteral("^");
    }
    return QStringLiteral("!!!");
}

// Writes prefix form, the type name before both operands, as in ADD(left;right). A null child
// becomes empty text, so the semicolon stays and a SUB without children reads SUB(;).
QString Operator::toString() const {
    const QString left = m_left.isNull() ? QString() : m_left->toString();
    const QString right = m_right.isNull() ? QString() : m_right->toString();
    return typeName() + QLatin1Char('(') + left + QLatin1Char(';') + right + QLatin1Char(')');
}

QSharedPointer<Expression> Operator::clone() const {
    // Only operator nodes are copied; leaves stay the same objects, so the task's
    // variable remains one object in every copy.
    const auto copyChild = [](const QSharedPointer<Expression> &child) {
        // For (a + b) · c this makes two new operator nodes and shares the three leaves, so
        // setType() or setLeft() on the copy leaves the source tree as it was.
        return isOperator(child.data()) ? child->clone() : child;
    };
    return QSharedPointer<Operator>::create(m_type, copyChild(m_left), copyChild(m_right));
}

#include "moc_Operator.cpp"
