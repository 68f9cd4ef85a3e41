// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Expression.h"
#include "model/Mistake.h"
#include "model/Operator.h"
#include "model/SolveStrategy.h"
#include "model/Variable.h"

#include <QMetaType>
#include <QSharedPointer>
#include <QString>

// One line of a task: two expression trees joined by a relation. Step operations
// rewrite the equation they are called on, so callers apply them to a fresh clone().
class Equation {
public:
    enum class RelationType : qint32 {
        EQUAL = 0,
        GREATER = 1,
        GREATER_EQUAL = 2,
        LESS = 3,
        LESS_EQUAL = 4
    };

    Equation(RelationType relation, QSharedPointer<Expression> left,
             QSharedPointer<Expression> right);
    virtual ~Equation();
    virtual QString toString() const;

    RelationType relation() const { return m_relation; }
    static QString relationString(RelationType relation);
    QString relationString() const { return relationString(m_relation); }
    QSharedPointer<Expression> left() const { return m_left; }
    void setLeft(QSharedPointer<Expression> left) { m_left = std::move(left); }
    QSharedPointer<Expression> right() const { return m_right; }
    void setRight(QSharedPointer<Expression> right) { m_right = std::move(right); }
    MistakeType mistakeType() const { return m_mistakeType; }
    void setMistakeType(MistakeType type) { m_mistakeType = type; }

    // Operator nodes are copied, leaves shared.
    QSharedPointer<Equation> clone() const;
    // True only when one whole side is the variable object itself.
    bool isSolved(const QSharedPointer<Variable> &v) const;

    // Rewrite the top node of the given side in place; true when it changed.
    bool simplifyDoubleFraction(const QSharedPointer<Expression> &side);
    bool simplifyDoubleSubtraction(const QSharedPointer<Expression> &side);

    // The next correct step; null when none is possible.
    QSharedPointer<SolveStrategy> solve(const QSharedPointer<Variable> &v);
    // Commits one learner mistake; true when the equation now holds such a wrong step.
    bool solveWrong(const QSharedPointer<Variable> &v, MistakeType mistakeType);
    // The wrong line that the mistake makes of this equation, on a copy; null where the kind
    // does not apply, to the operator the step undoes or to this equation. This equation is
    // left as it is.
    QSharedPointer<Equation> wrongStep(const QSharedPointer<Variable> &v,
                                       MistakeType mistakeType) const;

private:
    using OpPtr = QSharedPointer<Operator>;
    using ExprPtr = QSharedPointer<Expression>;
    using VarPtr = QSharedPointer<Variable>;

    bool opWasLeft(const OpPtr &op) const;
    // The side that holds the variable and the other one; false when neither does.
    bool findSides(const VarPtr &v, ExprPtr &variableSide, ExprPtr &other) const;
    void place(const OpPtr &op, ExprPtr variableSide, ExprPtr otherSide);

    QSharedPointer<SolveStrategy> solveAddOrMul(const VarPtr &v, const OpPtr &op,
                                                const ExprPtr &other);
    QSharedPointer<SolveStrategy> solveSubOrDiv(const VarPtr &v, const OpPtr &op,
                                                const ExprPtr &other);
    QSharedPointer<SolveStrategy> solveSquOrSqt(const VarPtr &v, const OpPtr &op,
                                                const ExprPtr &other);

    bool solveWrongAddOrMulInverse(const VarPtr &v, const OpPtr &op, const ExprPtr &other);
    bool solveWrongSubOrDivInverse(const VarPtr &v, const OpPtr &op, const ExprPtr &other);
    bool solveWrongSquOrSqtInverse(const VarPtr &v, const OpPtr &op, const ExprPtr &other);
    bool solveWrongSubOrDivInverseTheRemaining(const VarPtr &v, const OpPtr &op,
                                               const ExprPtr &other);
    bool solveWrongCrossChangeOperatorAddOrMul(const VarPtr &v, const OpPtr &op,
                                               const ExprPtr &other);
    bool solveWrongCrossChangeOperatorSubOrDiv(const VarPtr &v, const OpPtr &op,
                                               const ExprPtr &other);
    bool solveWrongAddOrSubBeforeMulSwapOperatorOrder(const VarPtr &v, const OpPtr &op,
                                                      const ExprPtr &other);
    bool solveWrongAddOrSubBeforeDivSwapOperatorOrder(const VarPtr &v, const OpPtr &op,
                                                      const ExprPtr &other);
    bool solveWrongAddInMulOrDivDistributiveLaw(const VarPtr &v, const OpPtr &op,
                                                const ExprPtr &other);
    bool solveWrongSubInMulOrDivDistributiveLaw(const VarPtr &v, const OpPtr &op,
                                                const ExprPtr &other);
    bool solveWrongReciprocal(const VarPtr &v, const OpPtr &op, const ExprPtr &other);
    bool solveWrongOneSummand(const VarPtr &v, const OpPtr &op, const ExprPtr &other);
    bool solveWrongSwappedOrder(const VarPtr &v, const OpPtr &op, const ExprPtr &other);
    bool solveWrongHalvedOrDoubled(const VarPtr &v, const OpPtr &op, const ExprPtr &other);
    bool solveWrongEachSummand(const VarPtr &v, const OpPtr &op, const ExprPtr &other, bool each);
    bool solveWrongSquareWithoutBrackets(const VarPtr &v, const OpPtr &op, const ExprPtr &other);

    RelationType m_relation;
    ExprPtr m_left;
    ExprPtr m_right;
    MistakeType m_mistakeType = MistakeType::UNDEFINED_MISTAKE;
};

// Equations travel in QVariants (the play models' roles, the formula item's property). Equation
// is no QObject, so its shared pointer is declared here, once; those of the expression nodes
// are known to the meta-type system already.
Q_DECLARE_METATYPE(QSharedPointer<Equation>)
