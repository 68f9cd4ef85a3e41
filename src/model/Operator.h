// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Expression.h"

// A two-operand node. For SQT the right operand is the root's degree, for SQU the
// exponent.
class Operator : public Expression {
    Q_OBJECT
public:
    // Numbered as SolveStrategy::SolveType and the square kinds of Mistake are: square 5,
    // square root 6. Nothing stores these numbers; the history stores the solve type.
    enum class OperatorType : qint32 {
        UNDEFINED = 0,
        ADD = 1,
        SUB = 2,
        MUL = 3,
        DIV = 4,
        SQU = 5,
        SQT = 6
    };
    Q_ENUM(OperatorType)

    Operator(OperatorType type, QSharedPointer<Expression> left, QSharedPointer<Expression> right);

    OperatorType type() const { return m_type; }
    void setType(OperatorType type) { m_type = type; }
    QSharedPointer<Expression> left() const { return m_left; }
    void setLeft(QSharedPointer<Expression> left) { m_left = std::move(left); }
    QSharedPointer<Expression> right() const { return m_right; }
    void setRight(QSharedPointer<Expression> right) { m_right = std::move(right); }

    static OperatorType inverseType(OperatorType type);
    static OperatorType crossChangeType(OperatorType type);
    static QString typeName(OperatorType type);
    static QString symbol(OperatorType type);
    OperatorType inverseType() const { return inverseType(m_type); }
    OperatorType crossChangeType() const { return crossChangeType(m_type); }
    QString typeName() const { return typeName(m_type); }
    QString symbol() const { return symbol(m_type); }

    QString toString() const override;
    QSharedPointer<Expression> clone() const override;

private:
    OperatorType m_type;
    QSharedPointer<Expression> m_left;
    QSharedPointer<Expression> m_right;
};

using OperatorType = Operator::OperatorType;

// The multiplication sign: U+0095, which the embedded font draws as a centred dot.
inline const QChar kMultiplicationSign(0x0095);
