// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Mistake.h"
#include "progress/HistoryStatistics.h"

#include <QDate>
#include <QMetaType>
#include <QString>
#include <QVector>

// One row of the class table: what one pupil's folder says.
struct PupilSummary {
    enum class Source {
        History,   // read from the answer history
        ScoreFile, // no history: the counters of score.json only
        Nothing,   // neither file: the pupil has not practised yet
        Unreadable // a file that is there could not be read; `reason` says why
    };
    QString name;   // the folder's name
    QString folder; // its path
    Source source = Source::Nothing;
    QString reason; // the whole sentence for an unreadable row

    int answersThisWeek = -1; // -1: not known (no history)
    int answersInAll = -1;
    int stepsThisWeek = 0; // steps of the last 7 days, by their first answer
    int rightFirstTimeThisWeek = 0;
    // ADD, SUB, MUL, DIV always, SQU and SQT once the pupil has such steps; as on the
    // Progress page.
    QVector<HistoryStatistics::OperationMastery> mastery;
    MistakeType mistake = MistakeType::UNDEFINED_MISTAKE; // the most frequent of 30 days
    int mistakeCount = 0;
    QDate lastActive; // invalid when never

    // The share right at the first try in the last 7 days, in percent; -1 without steps.
    int weekShare() const {
        return stepsThisWeek > 0 ? qRound(100.0 * rightFirstTimeThisWeek / stepsThisWeek) : -1;
    }
    // An operation practised but not mastered.
    bool belowMastery() const {
        for (const HistoryStatistics::OperationMastery &row : mastery) {
            if (row.steps > 0 && !row.mastered) {
                return true;
            }
        }
        return false;
    }
    bool activeSince(const QDate &day) const { return lastActive.isValid() && lastActive >= day; }
};
Q_DECLARE_METATYPE(PupilSummary)
