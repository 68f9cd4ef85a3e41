// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/HistoryStatistics.h"

#include "model/Difficulty.h"
#include "record/AnswerRecord.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {
constexpr int kMasteredSteps = 10;
constexpr double kMasteredShare = 0.85;

QString timeText(const QDateTime &time) {
    return time.toUTC().toString(Qt::ISODateWithMs);
}

// Where the clocks skip midnight (Chile, for one), the day begins when they go on again.
QString localMidnight(const QDate &day) {
    return timeText(day.startOfDay(Qt::LocalTime));
}
// A step the learner had shown (hint level 3) is answered with help, not right at the first
// try. Such steps are few: one pass over answers_with_hint finds them (the plus signs keep the
// other indexes out), and each is taken off the count of its day, told as the query above
// tells the days, so that query still reads its index alone.
void subtractShownSteps(const QSqlDatabase &db, const QDate &today, int days,
                        QVector<HistoryStatistics::DailyShare> &shares) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT answered_at, difficulty FROM answers"
                                 " WHERE hint_opened = 1 AND mistake = 0 AND +first_answer = 1"
                                 " AND hint_level >= 3 AND +answered_at >= ?"));
    query.addBindValue(localMidnight(today.addDays(1 - days)));
    if (!query.exec())
        return;
    while (query.next()) {
        const QString at = query.value(0).toString();
        const int difficulty = query.value(1).toInt();
        for (HistoryStatistics::DailyShare &share : shares) {
            if (share.difficulty == difficulty && at >= localMidnight(share.day) &&
                at < localMidnight(share.day.addDays(1)) && share.rightFirstTime > 0) {
                share.rightFirstTime -= 1;
                break;
            }
        }
    }
}
} // namespace

QVector<HistoryStatistics::OperationMastery> HistoryStatistics::mastery(const QSqlDatabase &db,
                                                                        int window) {
    using Type = SolveStrategy::SolveType;
    QVector<OperationMastery> result;
    QSqlQuery query(db);
    // The unary plus keeps SQLite from choosing answers_by_step for first_answer, which would
    // read every step of the history: answers_by_type gives the newest steps of the type.
    // A step the learner had shown (hint level 3) is no right answer at the first try.
    query.prepare(
        QStringLiteral("SELECT count(*), coalesce(sum(mistake = 0 AND hint_level < 3), 0)"
                       " FROM (SELECT mistake, hint_level FROM answers"
                       " WHERE solve_type = ? AND +first_answer = 1 ORDER BY id DESC LIMIT ?)"));
    for (const Type type : {Type::ADD, Type::SUB, Type::MUL, Type::DIV, Type::SQU, Type::SQT}) {
        OperationMastery entry{type, 0, 0, false};
        query.addBindValue(static_cast<int>(type));
        query.addBindValue(window);
        if (query.exec() && query.next()) {
            entry.steps = query.value(0).toInt();
            entry.rightFirstTime = query.value(1).toInt();
        }
        query.finish();
        entry.mastered =
            entry.steps >= kMasteredSteps && entry.rightFirstTime >= kMasteredShare * entry.steps;
        result.append(entry);
    }
    return result;
}

QVector<HistoryStatistics::MistakeCount> HistoryStatistics::frequentMistakes(const QSqlDatabase &db,
                                                                             const QDateTime &now,
                                                                             int days, int limit) {
    QVector<MistakeCount> result;
    QSqlQuery query(db);
    query.prepare(QStringLiteral(
        "SELECT mistake, count(*) AS times FROM answers WHERE mistake > 0 AND answered_at >= ?"
        " GROUP BY mistake ORDER BY times DESC, mistake LIMIT ?"));
    query.addBindValue(timeText(now.addDays(-days)));
    query.addBindValue(limit);
    if (query.exec()) {
        while (query.next()) {
            result.append(
                {static_cast<MistakeType>(query.value(0).toInt()), query.value(1).toInt()});
        }
    }
    return result;
}

QVector<HistoryStatistics::DailyShare>
HistoryStatistics::dailyShares(const QSqlDatabase &db, const QDateTime &now, int days) {
    QVector<DailyShare> result;
    if (days <= 0) {
        return result;
    }
    // The local days as ranges of UTC times, worked out here, where the time zone rules are:
    // each (day, difficulty) is then a range of one index, counted without reading a row.
    const QDate today = now.toLocalTime().date();
    QStringList rows;
    for (int i = 0; i < days; ++i) {
        rows.append(QStringLiteral("(?, ?, ?)"));
    }
    QStringList levels;
    for (int level = static_cast<int>(Difficulty::Easy);
         level <= static_cast<int>(Difficulty::Expert); ++level) {
        levels.append(QStringLiteral("(%1)").arg(level));
    }
    QSqlQuery query(db);
    query.prepare(
        QStringLiteral("WITH days(day, start, stop) AS (VALUES %1),"
                       " levels(difficulty) AS (VALUES %2),"
                       " counts AS (SELECT day, difficulty,"
                       "  (SELECT count(*) FROM answers AS a WHERE a.first_answer = 1"
                       "   AND a.difficulty = levels.difficulty AND a.answered_at >= start"
                       "   AND a.answered_at < stop) AS steps,"
                       "  (SELECT count(*) FROM answers AS a WHERE a.first_answer = 1"
                       "   AND a.difficulty = levels.difficulty AND a.answered_at >= start"
                       "   AND a.answered_at < stop AND a.mistake = 0) AS rightFirstTime"
                       "  FROM days, levels)"
                       " SELECT day, difficulty, steps, rightFirstTime FROM counts WHERE steps > 0"
                       " ORDER BY day, difficulty")
            .arg(rows.join(QStringLiteral(", ")), levels.join(QStringLiteral(", "))));
    for (int i = days - 1; i >= 0; --i) {
        const QDate day = today.addDays(-i);
        query.addBindValue(day.toString(Qt::ISODate));
        query.addBindValue(localMidnight(day));
        query.addBindValue(localMidnight(day.addDays(1)));
    }
    if (query.exec()) {
        while (query.next()) {
            result.append({QDate::fromString(query.value(0).toString(), Qt::ISODate),
                           query.value(1).toInt(), query.value(2).toInt(), query.value(3).toInt()});
        }
    }
    subtractShownSteps(db, today, days, result);
    return result;
}

HistoryStatistics::Totals HistoryStatistics::totals(const QSqlDatabase &db) {
    Totals result{0, 0, 0, 0};
    QSqlQuery query(db);
    if (query.exec(QStringLiteral(
            "SELECT (SELECT count(*) FROM answers), count(*), coalesce(sum(mistake = 0), 0)"
            // Less the steps the learner had shown, through answers_with_hint.
            " - (SELECT count(*) FROM answers WHERE hint_opened = 1 AND mistake = 0"
            "    AND +first_answer = 1 AND hint_level >= 3),"
            " (SELECT count(*) FROM answers WHERE hint_opened = 1 AND mistake = 0)"
            " FROM answers WHERE first_answer = 1")) &&
        query.next()) {
        result = {query.value(0).toInt(), query.value(1).toInt(), query.value(2).toInt(),
                  query.value(3).toInt()};
    }
    return result;
}

HistoryStatistics::Ways HistoryStatistics::ways(const QSqlDatabase &db) {
    Ways result{0, 0, 0, 0};
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("SELECT way, count(*), coalesce(sum(mistake = 0), 0) FROM answers"
                                  " WHERE first_answer = 1 GROUP BY way"))) {
        while (query.next()) {
            const bool written = query.value(0).toInt() == int(AnswerRecord::Way::Written);
            (written ? result.writtenSteps : result.chosenSteps) += query.value(1).toInt();
            (written ? result.writtenRightFirstTime : result.chosenRightFirstTime) +=
                query.value(2).toInt();
        }
    }
    return result;
}
