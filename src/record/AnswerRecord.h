// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Mistake.h"
#include "model/SolveStrategy.h"

#include <QDateTime>
#include <QString>

// One answer as the history keeps it.
struct AnswerRecord {
    QDateTime answeredAt; // UTC
    int difficulty = 0;
    QString equation; // the step answered, in its display form (EquationText)
    SolveStrategy::SolveType solveType = SolveStrategy::SolveType::UNDEFINED;
    MistakeType mistake = MistakeType::UNDEFINED_MISTAKE; // UNDEFINED_MISTAKE for the correct one
    bool firstAnswer = true;                              // the first answer given on that step
    double seconds = 0;                                   // since the step's candidates were shown
    bool hintOpened = false; // the hint was opened on that step before this answer
};
