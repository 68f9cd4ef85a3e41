// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Operator.h"
#include "model/Variable.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>

// The next correct step: which operation encloses the variable and so which
// inverse the learner applies next.
class SolveStrategy : public QObject {
    Q_OBJECT
public:
    // The numbers are stored in the history. They are those of OperatorType, so a step's
    // operator and its solve type read the same everywhere.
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
    // The solve type of the same name; a value outside 0..6 leaves the type unchanged.
    void setSolveTypeFromOperator(OperatorType type);
    QSharedPointer<Variable> variable() const { return m_variable; }
    void setVariable(QSharedPointer<Variable> variable) { m_variable = std::move(variable); }

    // What to do for this step, in one sentence of the installed language that names the part
    // to move ("Subtract <b>d</b> from both sides."); `partHtml` is put in as it is. Empty
    // when the type is UNDEFINED.
    QString actionSentence(const QString &partHtml) const;

    // Registers "QSharedPointer<SolveStrategy>" with its conversion to QObject*.
    static void registerMetaType();

private:
    SolveType m_solveType = SolveType::UNDEFINED;
    QSharedPointer<Variable> m_variable;
};

static_assert(int(SolveStrategy::SolveType::SQU) == int(OperatorType::SQU) &&
                  int(SolveStrategy::SolveType::SQT) == int(OperatorType::SQT),
              "square and square root carry one numbering");

Q_DECLARE_METATYPE(QSharedPointer<SolveStrategy>)
