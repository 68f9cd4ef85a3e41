// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Mistake.h"

#include <QString>

class QSqlDatabase;

// The learner's newest answer of one mistake kind that the history kept the line of: the step
// and the line given, as the texts the history stores. Empty when there is none (no such
// answer, or only ones recorded before the lines were kept).
struct LatestLine {
    QString step;
    QString line;

    bool isEmpty() const { return line.isEmpty(); }
    static LatestLine find(const QSqlDatabase &db, MistakeType mistake);
};
