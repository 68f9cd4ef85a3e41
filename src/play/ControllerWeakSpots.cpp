// SPDX-License-Identifier: GPL-3.0-or-later
// Weak-spot practice in play: when the learner has switched it on, the next task is chosen
// from several generated ones by what the history says is least mastered, and the mistake
// kinds the learner fell for recently are offered more often.

#include "play/Controller.h"

#include "progress/HistoryStatistics.h"
#include "progress/WeakSpotPractice.h"

#include <QDateTime>
#include <QPair>

namespace {
// The recent mistakes are those of the last 30 days, every kind of them.
constexpr int kRecentDays = 30;
constexpr int kEveryKind = 100; // more than there are kinds
} // namespace

QSharedPointer<Equation>
Controller::nextTask(const std::function<QSharedPointer<Equation>()> &generate) {
    mistakeWeights.clear();
    // Switched off, a task is generated as ever: not one draw from the random source more.
    if (!history.weakSpotPractice()) {
        return generate();
    }

    // Read once per task, not at every draw.
    const QSqlDatabase db = history.database();
    const QVector<HistoryStatistics::OperationMastery> mastery = HistoryStatistics::mastery(db);
    mistakeWeights = WeakSpotPractice::mistakeWeights(HistoryStatistics::frequentMistakes(
        db, QDateTime::currentDateTimeUtc(), kRecentDays, kEveryKind));

    // Each generation picks its own variable to solve for, so it is kept with its equation.
    QVector<QPair<QSharedPointer<Equation>, QSharedPointer<Variable>>> tasks;
    QVector<QVector<WeakSpotPractice::Step>> stepsOfTasks;
    for (int i = 0; i < WeakSpotPractice::kCandidateTasks; ++i) {
        const QSharedPointer<Equation> equation = generate();
        tasks.append({equation, unknownVariable});
        stepsOfTasks.append(WeakSpotPractice::stepsOf(equation, unknownVariable));
    }
    const int chosen = WeakSpotPractice::chooseTask(stepsOfTasks, mastery, mistakeWeights);
    unknownVariable = tasks.at(chosen).second;
    return tasks.at(chosen).first;
}
