// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/WeakSpotChooser.h"

#include "model/MistakeTable.h"
#include "progress/WeakSpotPractice.h"

namespace {
// The recent mistakes are those of the last 30 days, every kind of them.
constexpr int kRecentDays = 30;
} // namespace

// Both figures are read here, once, and kept: answers recorded later do not change what this
// chooser prefers.
WeakSpotChooser::WeakSpotChooser(const QSqlDatabase &history, const QDateTime &now)
    : WeakSpotChooser(HistoryStatistics::mastery(history),
                      WeakSpotPractice::mistakeWeights(HistoryStatistics::frequentMistakes(
                          history, now, kRecentDays, MistakeTable::kCount))) {}

WeakSpotChooser::WeakSpotChooser(QVector<HistoryStatistics::OperationMastery> mastery,
                                 QVector<int> mistakeWeights)
    : m_mastery(std::move(mastery)), m_mistakeWeights(std::move(mistakeWeights)) {}

int WeakSpotChooser::candidateCount() const {
    return WeakSpotPractice::kCandidateTasks;
}

// The result is an index into `tasks`, or -1 when `tasks` is empty.
int WeakSpotChooser::choose(const QVector<Task> &tasks) const {
    QVector<QVector<WeakSpotPractice::Step>> steps;
    for (const Task &task : tasks) {
        // A task that yields no steps still gets its (empty) entry, so that index i in `steps`
        // stays index i in `tasks`.
        steps.append(WeakSpotPractice::stepsOf(task.equation, task.unknown));
    }
    return WeakSpotPractice::chooseTask(steps, m_mastery, m_mistakeWeights);
}
