// SPDX-License-Identifier: GPL-3.0-or-later
#include "classview/ServerClassStatistics.h"

#include "classview/PupilReader.h"
#include "progress/ProgressPage.h"
#include "record/HistorySchema.h"

#include <QCollator>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace {
using Type = SolveStrategy::SolveType;
// The least number of steps before an operation can count as mastered, so that a few lucky answers
// are not enough.
constexpr int kMasteredSteps = 10;
constexpr double kMasteredShare = 0.85;

// UTC text of fixed form with milliseconds, so that the order of the texts is the order of the
// times.
QString timeText(const QDateTime &time) {
    return time.toUTC().toString(Qt::ISODateWithMs);
}

// Puts the database's own message in `error`, or the general text when there is none, as when the
// driver failed. Always returns false, so that callers can return it directly.
bool failed(const QSqlQuery &query, QString *error) {
    *error = query.lastError().databaseText().trimmed();
    if (error->isEmpty()) {
        *error = query.lastError().text();
    }
    return false;
}

// Each pupil's counts, newest answer and most frequent mistake: the server's running totals,
// and index ranges of the pupil's answers of the week and mistakes of the month. The times
// are bound as times, so that the ranges are compared without a conversion for each row.
const char *const kPupilsSql =
    "SELECT p.pupil, coalesce(total.answers, 0),"
    " (extract(epoch FROM total.last_answered_at) * 1000)::bigint,"
    " w.answers, w.steps, w.right_first_time, m.mistake, m.times"
    " FROM pelomar_pupils p"
    " LEFT JOIN pelomar_pupil_totals total"
    "  ON total.class_name = p.class_name AND total.pupil = p.pupil"
    " CROSS JOIN LATERAL (SELECT count(*) AS answers,"
    "  count(*) FILTER (WHERE a.first_answer) AS steps,"
    "  count(*) FILTER (WHERE a.first_answer AND a.mistake = 0) AS right_first_time"
    "  FROM pelomar_answers a WHERE a.class_name = p.class_name AND a.pupil = p.pupil"
    "  AND a.answered_at >= ?) w"
    " LEFT JOIN LATERAL (SELECT a.mistake, count(*) AS times FROM pelomar_answers a"
    "  WHERE a.class_name = p.class_name AND a.pupil = p.pupil AND a.mistake > 0"
    "  AND a.answered_at >= ?"
    "  GROUP BY a.mistake ORDER BY times DESC, a.mistake LIMIT 1) m ON true"
    " WHERE p.class_name = ?";

// Each pupil's newest steps of each operation, as the Progress page counts them: a step the
// pupil had shown (hint level 3) is no right answer at the first try.
const char *const kMasterySql =
    "SELECT p.pupil, t.type, count(*), count(*) FILTER (WHERE x.mistake = 0 AND x.hint_level < 3)"
    " FROM pelomar_pupils p CROSS JOIN generate_series(1, 6) AS t(type)"
    " CROSS JOIN LATERAL (SELECT a.mistake, a.hint_level FROM pelomar_answers a"
    "  WHERE a.class_name = p.class_name AND a.pupil = p.pupil AND a.solve_type = t.type"
    "  AND a.first_answer ORDER BY a.local_id DESC LIMIT ?) x"
    " WHERE p.class_name = ? GROUP BY p.pupil, t.type";
} // namespace

namespace {
// The queries of read() within its transaction.
bool readClass(const QSqlDatabase &db, const QString &className, const QDateTime &now,
               QVector<PupilSummary> *pupils, QString *error) {
    // Filled here and handed over at the end, so that a query that fails to run leaves the
    // caller's list as it was.
    QVector<PupilSummary> rows;
    // Holds positions rather than pointers, since appending may move the rows. They hold only
    // until the rows are sorted at the end.
    QHash<QString, int> rowOf;
    QSqlQuery query(db);
    // The rows are read once from first to last, so the result need not allow stepping back. It
    // has to be set before the query runs.
    query.setForwardOnly(true);
    if (!query.prepare(QString::fromLatin1(kPupilsSql))) {
        return failed(query, error);
    }
    // Bound in the order of the question marks: the week, the month, the class. The periods begin
    // at the present time of day 7 and 30 days ago, not at midnight.
    query.addBindValue(now.addDays(-PupilReader::kWeekDays).toUTC());
    query.addBindValue(now.addDays(-PupilReader::kMistakeDays).toUTC());
    query.addBindValue(className);
    if (!query.exec()) {
        return failed(query, error);
    }
    while (query.next()) {
        PupilSummary pupil;
        pupil.name = query.value(0).toString();
        const int answers = query.value(1).toInt();
        // A pupil without answers still gets a row, with source Nothing and the counts at -1,
        // meaning not known.
        if (answers > 0) {
            pupil.source = PupilSummary::Source::History;
            pupil.answersInAll = answers;
            // The day is the local one: an answer at 23:30 UTC belongs to the next day where
            // clocks are an hour ahead.
            pupil.lastActive = QDateTime::fromMSecsSinceEpoch(query.value(2).toLongLong(), Qt::UTC)
                                   .toLocalTime()
                                   .date();
            pupil.answersThisWeek = query.value(3).toInt();
            pupil.stepsThisWeek = query.value(4).toInt();
            pupil.rightFirstTimeThisWeek = query.value(5).toInt();
            // The left join gives NULL when the month has no mistake; the pupil then keeps
            // UNDEFINED_MISTAKE and a count of 0.
            if (!query.value(6).isNull()) {
                pupil.mistake = static_cast<MistakeType>(query.value(6).toInt());
                pupil.mistakeCount = query.value(7).toInt();
            }
            // These four are there even without a step. With 0 steps an entry does not count in
            // belowMastery().
            for (const Type type : {Type::ADD, Type::SUB, Type::MUL, Type::DIV}) {
                pupil.mastery.append({type, 0, 0, false});
            }
        }
        // The size before appending is the position the new row will have.
        rowOf.insert(pupil.name, rows.size());
        rows.append(pupil);
    }
    query.finish();

    if (!query.prepare(QString::fromLatin1(kMasterySql))) {
        return failed(query, error);
    }
    // The LIMIT's question mark comes before the class name in the SQL, so the window is bound
    // first.
    query.addBindValue(ProgressPage::masteryWindow);
    query.addBindValue(className);
    if (!query.exec()) {
        return failed(query, error);
    }
    while (query.next()) {
        const auto at = rowOf.constFind(query.value(0).toString());
        // The mastery query names pupils on its own; only those whose row was filled with answers
        // above take its counts.
        if (at == rowOf.constEnd() || rows[*at].source != PupilSummary::Source::History) {
            continue;
        }
        PupilSummary &pupil = rows[*at];
        const Type type = static_cast<Type>(query.value(1).toInt());
        HistoryStatistics::OperationMastery entry{type, query.value(2).toInt(),
                                                  query.value(3).toInt(), false};
        // With 10 steps the share asks for 8.5, so 9 right are enough and 8 are not. With 9 steps,
        // all of them right, the operation is still not mastered.
        entry.mastered =
            entry.steps >= kMasteredSteps && entry.rightFirstTime >= kMasteredShare * entry.steps;
        auto same = std::find_if(pupil.mastery.begin(), pupil.mastery.end(),
                                 [&](const auto &row) { return row.type == type; });
        // Replaces the empty entry of ADD, SUB, MUL or DIV; another operation has none yet and is
        // added when it has steps.
        if (same != pupil.mastery.end()) {
            *same = entry;
        } else if (entry.steps > 0) {
            pupil.mastery.append(entry);
        }
    }
    // The Progress page's order of the operations: the expert ones after the others.
    for (PupilSummary &pupil : rows) {
        // The query gives its groups in no set order, so the entries added last may be out of
        // place until now.
        std::sort(pupil.mastery.begin(), pupil.mastery.end(),
                  [](const auto &a, const auto &b) { return a.type < b.type; });
    }
    // The order of the class folder's pupils.
    QCollator collator;
    // Compares digits as numbers, so that "Pupil 2" comes before "Pupil 10".
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(rows.begin(), rows.end(), [&](const PupilSummary &a, const PupilSummary &b) {
        return collator.compare(a.name, b.name) < 0;
    });
    *pupils = rows;
    return true;
}
} // namespace

bool ServerClassStatistics::read(const QSqlDatabase &db, const QString &className,
                                 const QDateTime &now, QVector<PupilSummary> *pupils,
                                 QString *error) {
    // Both queries see the same moment of the class. The server's JIT compilation would take
    // longer than the queries themselves: the planner overrates them by the rows of the whole
    // table.
    QSqlDatabase session = db;
    // `session` is another handle on the connection of `db`, so the transaction also covers the
    // queries that readClass() makes on `db`.
    if (!session.transaction()) {
        *error = session.lastError().text();
        return false;
    }
    // Each failure after this point goes through here, so that the connection is not left inside
    // an open transaction, which would spoil its next use. `error` is already set by then.
    const auto rolledBack = [&](bool ok) {
        if (!ok) {
            session.rollback();
        }
        return ok;
    };
    QSqlQuery setUp(db);
    // The isolation level has to be set before the transaction's first query. At PostgreSQL's
    // default level each query would see its own moment, and an answer arriving in between could
    // be in one and not in the other. SET LOCAL ends with the transaction, so the connection keeps
    // its usual setting.
    if (!setUp.exec(QStringLiteral("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ, READ ONLY")) ||
        !setUp.exec(QStringLiteral("SET LOCAL jit = off"))) {
        return rolledBack(failed(setUp, error));
    }
    setUp.finish();
    const bool ok = readClass(db, className, now, pupils, error);
    // Commits only when readClass() succeeded; otherwise the transaction is rolled back with the
    // error it reported.
    return rolledBack(ok && (session.commit() || failed(setUp, error)));
}

// A single query sees one moment by itself, so no transaction is needed. A pupil without answers
// gives an empty list and true.
bool ServerClassStatistics::readPupil(const QSqlDatabase &db, const QString &className,
                                      const QString &pupil, QVector<AnswerRecord> *answers,
                                      QString *error) {
    QSqlQuery read(db);
    read.setForwardOnly(true);
    // The columns are read by position below, so the list and the numbers must change together.
    // The time serves only to order rows with the same local_id.
    if (!read.prepare(QStringLiteral(
            "SELECT (extract(epoch FROM answered_at) * 1000)::bigint, difficulty, equation,"
            " solve_type, mistake, first_answer, seconds, hint_opened, way, line, hint_level"
            " FROM pelomar_answers WHERE class_name = ? AND pupil = ?"
            " ORDER BY local_id, answered_at"))) {
        return failed(read, error);
    }
    read.addBindValue(className);
    read.addBindValue(pupil);
    if (!read.exec()) {
        return failed(read, error);
    }
    QVector<AnswerRecord> rows;
    while (read.next()) {
        AnswerRecord answer;
        // Stays in UTC, unlike the day in read(), which is turned to local time for the table.
        answer.answeredAt = QDateTime::fromMSecsSinceEpoch(read.value(0).toLongLong(), Qt::UTC);
        answer.difficulty = read.value(1).toInt();
        answer.equation = read.value(2).toString();
        answer.solveType = static_cast<Type>(read.value(3).toInt());
        answer.mistake = static_cast<MistakeType>(read.value(4).toInt());
        answer.firstAnswer = read.value(5).toBool();
        answer.seconds = read.value(6).toDouble();
        answer.hintOpened = read.value(7).toBool();
        answer.way = static_cast<AnswerRecord::Way>(read.value(8).toInt());
        answer.line = read.value(9).toString();
        answer.hintLevel = read.value(10).toInt();
        rows.append(answer);
    }
    // next() returns false at the end and also on an error, so only this check tells a complete
    // list from one cut short. The caller's list is set only after it.
    if (read.lastError().isValid()) {
        return failed(read, error);
    }
    *answers = rows;
    return true;
}

// The counterpart of readPupil(): puts a pupil's answers into an SQLite history, in the order
// given. It adds to what is there, so writing the same answers twice would store them twice.
bool ServerClassStatistics::writeHistory(const QVector<AnswerRecord> &answers,
                                         QSqlDatabase &history, QString *error) {
    QSqlError schemaError;
    // Comes first, since the INSERT below relies on the current columns of the answers table.
    if (!HistorySchema::migrate(history, &schemaError)) {
        *error = schemaError.text();
        return false;
    }
    // One transaction for all rows: a failed insert takes back those before it, and SQLite need
    // not write to disk for each row.
    history.transaction();
    QSqlQuery write(history);
    // Prepared once and run for each answer; after each exec() addBindValue() begins again at the
    // first question mark. The bindings must keep the order of the columns.
    write.prepare(QStringLiteral("INSERT INTO answers (answered_at, difficulty, equation,"
                                 " solve_type, mistake, first_answer, seconds, hint_opened, way,"
                                 " line, hint_level) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const AnswerRecord &answer : answers) {
        write.addBindValue(timeText(answer.answeredAt));
        write.addBindValue(answer.difficulty);
        write.addBindValue(answer.equation);
        // Enums are stored as their numbers, the same ones that readPupil() turns back, so
        // renumbering an enum would change the meaning of stored answers.
        write.addBindValue(static_cast<int>(answer.solveType));
        write.addBindValue(static_cast<int>(answer.mistake));
        // SQLite's history keeps its flags as 0 and 1.
        write.addBindValue(answer.firstAnswer ? 1 : 0);
        write.addBindValue(answer.seconds);
        write.addBindValue(answer.hintOpened ? 1 : 0);
        write.addBindValue(static_cast<int>(answer.way));
        write.addBindValue(answer.line);
        write.addBindValue(answer.hintLevel);
        if (!write.exec()) {
            history.rollback();
            return failed(write, error);
        }
    }
    return history.commit() || failed(write, error);
}
