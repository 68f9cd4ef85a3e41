// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pupils' histories with chosen answers, written as the program's own schema makes them, for
// the class view's tests and benchmark.

#include "model/Mistake.h"
#include "model/SolveStrategy.h"
#include "record/HistorySchema.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVector>

namespace HistoryFixture {

struct Answer {
    QDateTime at;
    SolveStrategy::SolveType type = SolveStrategy::SolveType::ADD;
    MistakeType mistake = MistakeType::UNDEFINED_MISTAKE;
    bool first = true;
};

enum class Journal { WriteAheadLog, Rollback };

// Writes `answers` into a new history at `path` in one transaction; false when it failed.
inline bool write(const QString &path, const QVector<Answer> &answers,
                  Journal journal = Journal::WriteAheadLog) {
    static int connections = 0;
    const QString name = QStringLiteral("fixture-%1").arg(++connections);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(journal == Journal::WriteAheadLog
                           ? QStringLiteral("PRAGMA journal_mode = WAL")
                           : QStringLiteral("PRAGMA journal_mode = DELETE"));
            // Its row would keep a statement open, and the migration could not commit.
            query.finish();
            QSqlError error;
            ok = HistorySchema::migrate(db, &error) && db.transaction();
            query.prepare(QStringLiteral(
                "INSERT INTO answers (answered_at, difficulty, equation, solve_type, mistake,"
                " first_answer, seconds, hint_opened, way, line, hint_level)"
                " VALUES (?, 1, 'a + b = c', ?, ?, ?, 2.5, 0, 0, 'a = c - b', 0)"));
            for (const Answer &answer : answers) {
                if (!ok) {
                    break;
                }
                query.addBindValue(answer.at.toUTC().toString(Qt::ISODateWithMs));
                query.addBindValue(int(answer.type));
                query.addBindValue(int(answer.mistake));
                query.addBindValue(answer.first ? 1 : 0);
                ok = query.exec();
            }
            ok = ok && db.commit();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// `count` answers of a pupil over the `days` before `now`: every operation, three in four
// steps right at the first try, a wrong first answer followed by a right second one.
inline QVector<Answer> practice(int count, const QDateTime &now, int days, quint32 seed) {
    using Type = SolveStrategy::SolveType;
    static const Type types[] = {Type::ADD, Type::SUB, Type::MUL, Type::DIV, Type::SQU, Type::SQT};
    static const MistakeType mistakes[] = {MistakeType::ADD_INVERSE, MistakeType::SUB_INVERSE,
                                           MistakeType::MUL_INVERSE, MistakeType::DIV_INVERSE,
                                           MistakeType::ADD_CROSSCHANGE_OPERATOR};
    QRandomGenerator random(seed);
    QVector<Answer> answers;
    answers.reserve(count);
    const qint64 span = qint64(days) * 24 * 3600 * 1000;
    qint64 at = now.toMSecsSinceEpoch() - span;
    const qint64 step = qMax<qint64>(1, span / qMax(1, count));
    while (answers.size() < count) {
        const Type type = types[random.bounded(random.bounded(4) == 0 ? 6 : 4)];
        at += step;
        if (random.bounded(4) == 0) {
            answers.append({QDateTime::fromMSecsSinceEpoch(at), type,
                            mistakes[random.bounded(int(std::size(mistakes)))], true});
            at += step / 2;
            answers.append(
                {QDateTime::fromMSecsSinceEpoch(at), type, MistakeType::UNDEFINED_MISTAKE, false});
        } else {
            answers.append(
                {QDateTime::fromMSecsSinceEpoch(at), type, MistakeType::UNDEFINED_MISTAKE, true});
        }
    }
    answers.resize(count);
    return answers;
}

} // namespace HistoryFixture
