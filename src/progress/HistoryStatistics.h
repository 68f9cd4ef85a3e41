// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Mistake.h"
#include "model/SolveStrategy.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QVector>

// What the answer history says about a learner, read from an open history. A step counts
// once, by its first answer; it was right at the first try when that answer was correct and
// the step had not been shown to the learner (hint level 3).
// Days are the learner's local days. Every query stays fast over 100,000 answers: each reads
// an index range or a fixed number of rows, and the totals one pass over the table.
namespace HistoryStatistics {

struct OperationMastery {
    SolveStrategy::SolveType type;
    int steps;
    int rightFirstTime;
    bool mastered;
};
// All six solve types in the order ADD, SUB, MUL, DIV, SQU, SQT, each over its last `window`
// steps; mastered = steps >= 10 && rightFirstTime >= 0.85 * steps.
QVector<OperationMastery> mastery(const QSqlDatabase &db, int window = 20);

struct MistakeCount {
    MistakeType mistake;
    int count;
};
// The mistakes of the answers within the last `days` days before `now`, most frequent first,
// ties by mistake value; at most `limit`.
QVector<MistakeCount> frequentMistakes(const QSqlDatabase &db, const QDateTime &now, int days = 30,
                                       int limit = 3);

struct DailyShare {
    QDate day;
    int difficulty;
    int steps;
    int rightFirstTime;
};
// Per local day and difficulty, the last `days` days up to and including the day of `now`;
// only days with steps, in the order of day and difficulty.
QVector<DailyShare> dailyShares(const QSqlDatabase &db, const QDateTime &now, int days = 30);

struct Totals {
    int answers;
    int steps;
    int rightFirstTime;
    int hintsOpened; // steps answered correctly after the hint was opened
};
Totals totals(const QSqlDatabase &db);

// The steps by the way their first answer was given, and how many of them were right.
struct Ways {
    int chosenSteps;
    int chosenRightFirstTime;
    int writtenSteps;
    int writtenRightFirstTime;
};
Ways ways(const QSqlDatabase &db);

} // namespace HistoryStatistics
