// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/MasteryEntry.h"

#include "progress/ProgressNames.h"

namespace MasteryEntry {
namespace {
// Rounded down: mastered starts at 85 %, so 84.6 % must not read as 85 %.
int percentDown(int part, int whole) {
    return whole > 0 ? int(qint64(100) * part / whole) : 0;
}
} // namespace

QVariantMap of(const HistoryStatistics::OperationMastery &row) {
    return {{QStringLiteral("type"), int(row.type)},
            {QStringLiteral("name"), ProgressNames::operation(row.type)},
            {QStringLiteral("steps"), row.steps},
            {QStringLiteral("rightFirstTime"), row.rightFirstTime},
            {QStringLiteral("percent"), percentDown(row.rightFirstTime, row.steps)},
            {QStringLiteral("mastered"), row.mastered}};
}
} // namespace MasteryEntry
