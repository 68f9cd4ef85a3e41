// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Equation.h"
#include "model/Mistake.h"
#include "model/SolveStrategy.h"
#include "model/Variable.h"
#include "progress/HistoryStatistics.h"

#include <QSharedPointer>
#include <QVector>

// Practice aimed at what the learner has not mastered yet: which of several generated tasks
// comes next, and how often each mistake kind is offered as a wrong candidate. Plain functions
// over the history's figures, so that they are tested without a database. Only ties are drawn,
// from RandomSource.
namespace WeakSpotPractice {
using SolveType = SolveStrategy::SolveType;

// How many tasks are generated to choose the next one from.
constexpr int kCandidateTasks = 20;
// The steps an operation needs before it can count as mastered, as the history counts it.
constexpr int kStepsForMastery = 10;
// The weight of a mistake kind the learner has not fallen for recently.
constexpr int kPlainWeight = 100;

// One step of a task: the operation it undoes, and the mistake kinds that make a wrong
// candidate on it.
struct Step {
    SolveType type = SolveType::UNDEFINED;
    QVector<MistakeType> mistakes;
};

// The steps of a task, in order, up to the solved equation.
QVector<Step> stepsOf(const QSharedPointer<Equation> &equation,
                      const QSharedPointer<Variable> &unknown);

// How far an operation is mastered, 0 to 1: the steps right at the first try among its recent
// ones, out of at least kStepsForMastery, so that the steps it still lacks count as not yet
// right. An operation with no steps is at 0.
double masteryOf(SolveType type, const QVector<HistoryStatistics::OperationMastery> &mastery);

// The weight of every mistake kind in the draw of wrong candidates, indexed by its value:
// kPlainWeight * (1 + 3 * share), share being the kind's part of the learner's recent mistakes,
// so a kind that makes up all of them is offered four times as readily as one never fallen
// for. All kPlainWeight without recent mistakes.
QVector<int> mistakeWeights(const QVector<HistoryStatistics::MistakeCount> &recent);

// What a task would practise: the least mastered operation among those its steps undo, how
// many of its steps undo an operation mastered that little, how much of the learner's recent
// mistakes its steps let them make again (the weights above kPlainWeight of the kinds that make
// a candidate, over all steps), and how many steps it has in all.
struct TaskScore {
    double weakest = 1;
    int weakSteps = 0;
    int recentMistakes = 0;
    int steps = 0;
};
TaskScore scoreOf(const QVector<Step> &steps,
                  const QVector<HistoryStatistics::OperationMastery> &mastery,
                  const QVector<int> &weights);

// The index of the task to give: the lowest `weakest`, then the most `weakSteps`, then the most
// `recentMistakes`, then the fewest `steps`, so that little time goes to what is mastered
// better; one of the tasks that score alike is drawn at random (one draw, and only when
// several do). -1 for none.
int chooseTask(const QVector<QVector<Step>> &tasks,
               const QVector<HistoryStatistics::OperationMastery> &mastery,
               const QVector<int> &weights);
} // namespace WeakSpotPractice
