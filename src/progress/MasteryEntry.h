// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "progress/HistoryStatistics.h"

#include <QVariantMap>

// One operation's mastery as a bar in QML reads it: {type, name, steps, rightFirstTime,
// percent, mastered}. The Progress page and the class overview draw the same bars.
namespace MasteryEntry {
QVariantMap of(const HistoryStatistics::OperationMastery &row);
} // namespace MasteryEntry
