// SPDX-License-Identifier: GPL-3.0-or-later
// The task generator's chooser for practice aimed at weak spots: the history's figures, read
// once per task, and the task of several that practises what is least mastered.
#pragma once

#include "model/TaskChooser.h"
#include "progress/HistoryStatistics.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QVector>

class WeakSpotChooser : public TaskChooser {
public:
    // The mastery of every operation, and the mistakes of the recent days of `now`.
    WeakSpotChooser(const QSqlDatabase &history, const QDateTime &now);
    WeakSpotChooser(QVector<HistoryStatistics::OperationMastery> mastery,
                    QVector<int> mistakeWeights);

    // WeakSpotPractice::kCandidateTasks.
    int candidateCount() const override;
    // WeakSpotPractice::chooseTask over the steps of each task: one draw from RandomSource,
    // and only on a tie.
    int choose(const QVector<Task> &tasks) const override;

    // The weights of the mistake kinds for the draw of wrong candidates on the chosen task.
    const QVector<int> &mistakeWeights() const { return m_mistakeWeights; }

private:
    QVector<HistoryStatistics::OperationMastery> m_mastery;
    QVector<int> m_mistakeWeights;
};
