// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Mistake.h"
#include "model/SolveStrategy.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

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

    // How the answer was given: by choosing one of the candidates or by writing the line.
    enum class Way { Chosen = 0, Written = 1 };
    Way way = Way::Chosen;
    // The line the learner gave: the chosen candidate in its display form, or the text as
    // written. Empty in answers recorded before the history kept it.
    QString line;
    // The highest level of help opened on that step before this answer (0: none); the
    // highest level shows the correct step itself.
    int hintLevel = 0;

    // Given when the answer is recorded: the same answer sent twice to a class server is one.
    QUuid uuid;
    // The answer's row in the history; 0 until it is written there.
    qint64 id = 0;
};
