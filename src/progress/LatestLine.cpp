// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/LatestLine.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

// Asks for a single row; equal times are settled by the higher id.
LatestLine LatestLine::find(const QSqlDatabase &db, MistakeType mistake) {
    LatestLine latest;
    QSqlQuery query(db);
    // answers_by_mistake leads to the kind's newest answers first.
    query.prepare(QStringLiteral("SELECT equation, line FROM answers WHERE mistake = ?"
                                 " AND line <> '' ORDER BY answered_at DESC, id DESC LIMIT 1"));
    query.addBindValue(static_cast<int>(mistake));
    // A failed query and an empty result both leave the two strings empty, so callers tell them
    // apart from a hit by isEmpty() alone.
    if (query.exec() && query.next()) {
        latest.step = query.value(0).toString();
        latest.line = query.value(1).toString();
    }
    return latest;
}
