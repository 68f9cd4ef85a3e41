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

QString SolveStrategy::actionSentence(const QString &partHtml) const {
    switch (m_solveType) {
    case SolveType::UNDEFINED:
        return QString();
    case SolveType::ADD:
        return tr("Subtract %1 from both sides.").arg(partHtml);
    case SolveType::SUB:
        return tr("Add %1 to both sides.").arg(partHtml);
    case SolveType::MUL:
        return tr("Divide both sides by %1.").arg(partHtml);
    case SolveType::DIV:
        return tr("Multiply both sides by %1.").arg(partHtml);
    case SolveType::SQU:
        return tr("Take the square root of both sides.");
    case SolveType::SQT:
        return tr("Square both sides.");
    }
    return QString();
}

void SolveStrategy::registerMetaType() {
    // Registering a QSharedPointer to a QObject subclass also registers its conversion
    // to QObject*, which lets QML receive the strategy as an object value.
    qRegisterMetaType<QSharedPointer<SolveStrategy>>("QSharedPointer<SolveStrategy>");
}

#include "moc_SolveStrategy.cpp"
