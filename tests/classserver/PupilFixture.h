// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the sending tests share: a pupil who answers through the real Controller at full
// speed, and the answers as the pupil's history and the class server hold them.

#include "play/Controller.h"

#include "ControllerTestAccess.h"
#include "PgTestServer.h"

#include <QDateTime>
#include <QDir>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace PupilFixture {

// One step: a wrong answer where the step has one, then the correct one, and the next step
// at once (a new task when solved). Returns the answers given.
inline int answerStep(Controller &c) {
    int answers = 0;
    const int wrong = ControllerTestAccess::wrongButton(&c);
    if (wrong >= 0) {
        c.buttonClicked(wrong);
        ++answers;
    }
    c.buttonClicked(ControllerTestAccess::correctButton(&c));
    ++answers;
    c.displayOneMoreStep();
    if (ControllerTestAccess::solved(&c)) {
        c.startANewTask();
    }
    return answers;
}

struct Answer {
    QString uuid;
    qint64 localId = 0;
    qint64 answeredAtMs = 0;
    bool operator==(const Answer &other) const {
        return uuid == other.uuid && localId == other.localId && answeredAtMs == other.answeredAtMs;
    }
};

// The rows of a statement on the pupil's history in `folder`, read through a connection of
// the test's own that is closed again at once.
inline QList<QVariantList> historyRows(const QString &folder, const QString &statement,
                                       int columns) {
    static int count = 0;
    const QString name = QStringLiteral("pupil-fixture-%1").arg(++count);
    QList<QVariantList> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QDir(folder).filePath(QStringLiteral("pelomar-history.sqlite")));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(statement)) {
                while (query.next()) {
                    QVariantList row;
                    for (int column = 0; column < columns; ++column) {
                        row.append(query.value(column));
                    }
                    rows.append(row);
                }
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

// Every answer of the pupil's history, by local id.
inline QList<Answer> localAnswers(const QString &folder) {
    QList<Answer> answers;
    for (const QVariantList &row : historyRows(
             folder, QStringLiteral("SELECT uuid, id, answered_at FROM answers ORDER BY id"), 3)) {
        answers.append(
            {row.at(0).toString(), row.at(1).toLongLong(),
             QDateTime::fromString(row.at(2).toString(), Qt::ISODateWithMs).toMSecsSinceEpoch()});
    }
    return answers;
}

inline int outboxCount(const QString &folder) {
    const QList<QVariantList> rows =
        historyRows(folder, QStringLiteral("SELECT count(*) FROM outbox"), 1);
    return rows.isEmpty() ? -1 : rows.first().first().toInt();
}

// The pupil's answers on the server in the order they arrived (by the commit's time, then
// local id); `pupil` is one of the test's own role names.
inline QList<Answer> serverAnswers(const PgTestServer &server, const QString &pupil,
                                   QString *error) {
    QString output;
    QList<Answer> answers;
    if (!server.psql(QStringLiteral("SELECT uuid, local_id, round(extract(epoch FROM "
                                    "answered_at) * 1000) FROM pelomar_answers WHERE pupil = "
                                    "'%1' ORDER BY received_at, local_id;")
                         .arg(pupil),
                     &output, error)) {
        return answers;
    }
    for (const QString &line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('|'));
        if (fields.size() == 3) {
            answers.append({fields.at(0), fields.at(1).toLongLong(), fields.at(2).toLongLong()});
        }
    }
    return answers;
}

} // namespace PupilFixture
