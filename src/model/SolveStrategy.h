// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Operator.h"
#include "model/Variable.h"

#include <QObject>
#include <QSharedPointer>

// The next correct step: which operation encloses the variable and so which
// inverse the learner applies next.
class SolveStrategy : public QObject {
    Q_OBJECT
public:
    // SQU and SQT are numbered the other way round than in OperatorType.
    enum class SolveType : qint32 {
        UNDEFINED = 0,
        ADD = 1,
        SUB = 2,
        MUL = 3,
        DIV = 4,
        SQU = 5,
        SQT = 6
    };
    Q_ENUM(SolveType)

    SolveStrategy() = default;

    SolveType solveType() const { return m_solveType; }
    // Converts by name; a value outside 0..6 leaves the type unchanged.
    void setSolveTypeFromOperator(OperatorType type);
    QSharedPointer<Variable> variable() const { return m_variable; }
    void setVariable(QSharedPointer<Variable> variable) { m_variable = std::move(variable); }

    // Registers "QSharedPointer<SolveStrategy>" with its conversion to QObject*.
    static void registerMetaType();

private:
    SolveType m_solveType = SolveType::UNDEFINED;
    QSharedPointer<Variable> m_variable;
};

Q_DECLARE_METATYPE(QSharedPointer<SolveStrategy>)
