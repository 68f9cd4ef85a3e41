// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "classview/PupilSummary.h"

#include <QDateTime>
#include <QString>

// Reads one pupil's folder for the class table without changing anything in it: the answer
// history through ReadOnlyHistory, or, without one, score.json as plain bytes (never moved
// aside or locked, as the pupil's own program would). Safe to call on any thread.
namespace PupilReader {
// The period of "this week" and of the most frequent mistake.
constexpr int kWeekDays = 7;
constexpr int kMistakeDays = 30;

PupilSummary read(const QString &folder, const QDateTime &now);
} // namespace PupilReader
