// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Mistake.h"
#include "model/SolveStrategy.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>

// Composes the HTML explanations of mistakes and the hints for the next step, in the
// language of the installed catalogue (translation context "EquationInfo").
class EquationInfo : public QObject {
    Q_OBJECT
public:
    // `partHtml` is the part that moved, as the explanation shows it after the term that
    // names it ("the subtrahend d"); left out when empty.
    static QString mistakeText(MistakeType type, const QString &variableName,
                               const QString &partHtml = QString());
    static QString solveStrategyText(QSharedPointer<SolveStrategy> strategy);
    static QString solveStrategyIntro(QSharedPointer<SolveStrategy> strategy);

private:
    EquationInfo() = default;
};
