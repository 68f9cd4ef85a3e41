// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/SolveStrategy.h"

#include <QMetaType>

void SolveStrategy::setSolveTypeFromOperator(OperatorType type) {
    // A switch rather than a cast: an operator number outside the enumeration must leave
    // the type as it was.
    switch (type) {
    case OperatorType::UNDEFINED:
        m_solveType = SolveType::UNDEFINED;
        return;
    case OperatorType::ADD:
        m_solveType = SolveType::ADD;
        return;
    case OperatorType::SUB:
        m_solveType = SolveType::SUB;
        return;
    case OperatorType::MUL:
        m_solveType = SolveType::MUL;
        return;
    case OperatorType::DIV:
        m_solveType = SolveType::DIV;
        return;
    case OperatorType::SQU:
        m_solveType = SolveType::SQU;
        return;
    case OperatorType::SQT:
        m_solveType = SolveType::SQT;
        return;
    }
    // An unknown operator leaves the type as it was.
}

void SolveStrategy::registerMetaType() {
    // Registering a QSharedPointer to a QObject subclass also registers its conversion
    // to QObject*, which lets QML receive the strategy as an object value.
    qRegisterMetaType<QSharedPointer<SolveStrategy>>("QSharedPointer<SolveStrategy>");
}

#include "moc_SolveStrategy.cpp"
