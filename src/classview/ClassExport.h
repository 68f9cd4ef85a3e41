// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "classview/PupilSummary.h"

#include <QString>
#include <QVector>

#include <atomic>

class QIODevice;

// The class table and the pupils' answers as CSV, in the format of the Progress page's
// export (HistoryCsv): UTF-8, a header row, fixed English column names and
// language-independent values, so that one sheet reads every class.
namespace ClassExport {
// One row per pupil:
//   pupil, answers last 7 days, answers in all, first try last 7 days (%), the share of each
//   operation's last steps right at the first try (%; empty before its first step),
//   mastered (the operations mastered, by their CSV names), most frequent mistake (30 days)
//   and its times, last active (YYYY-MM-DD), problem (why the row could not be read).
// Values that are not known (no history) are empty.
bool writeTable(const QVector<PupilSummary> &pupils, QIODevice &out, QString *error = nullptr);

// Every answer of every pupil with a history, pupil by pupil: the columns of HistoryCsv
// after a first column "pupil". Each history is opened read-only. `skipped` counts the
// pupils whose history could not be read. Gives up, false, once `stop` is set.
bool writeAllAnswers(const QVector<PupilSummary> &pupils, QIODevice &out, int *skipped,
                     QString *error = nullptr, const std::atomic<bool> *stop = nullptr);
} // namespace ClassExport
