// SPDX-License-Identifier: GPL-3.0-or-later
// Sending: how many answers per second one pupil's sender moves from the history's outbox to a
// class server (a PostgreSQL 15 of the benchmark's own, over its local socket), batch by
// batch, each batch one transaction, each answer taken out of the outbox after the server's
// commit. From the sender's start to the empty outbox, for several batch sizes; the program
// sends in batches of AnswerSender::kBatch.
//   goal: >= 1,000 answers/s with the program's batch size
// Printed beside it: how late a 5 ms timer on the window's thread fired at worst while the
// answers went out, which is the longest a click waited meanwhile.
//   bench_classsend [--quick]
#include "BenchSupport.h"

#include "classserver/AnswerSender.h"
#include "record/HistoryDatabase.h"
#include "record/ScoreFolder.h"

#include "PgTestServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {
constexpr double kGoalPerSecond = 1000;
const QString kPupil = QStringLiteral("bench_pupil");
const QString kPassword = QStringLiteral("bench password");

// A history in the working directory whose outbox holds `answers` answers, written in one
// transaction (recording them one by one would measure the disk, not the sending).
bool fillOutbox(int answers) {
    {
        const ScoreFolder folder;
        HistoryDatabase history(folder);
        AnswerRecord first;
        first.equation = QStringLiteral("a = b");
        if (!history.record(first)) {
            return false;
        }
    }
    bool ok = false;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(
            QDir::current().filePath(QString::fromLatin1(HistoryDatabase::kFileName)));
        QSqlQuery query(db);
        ok =
            db.open() && db.transaction() && query.exec(QStringLiteral("DELETE FROM answers")) &&
            query.exec(
                QStringLiteral(
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                    " INSERT INTO answers (answered_at, difficulty, equation, solve_type, mistake,"
                    " first_answer, seconds, hint_opened, way, line, hint_level, uuid)"
                    " SELECT strftime('%Y-%m-%dT%H:%M:%fZ', 'now', '-' || (%1 - i) || ' seconds'),"
                    " i % 3, 'a + b = c - d / ' || i, 1 + i % 6, CASE WHEN i % 4 = 0 THEN 3 ELSE 0"
                    " END, i % 2, 2.5, i % 5 = 0, 0, 'a + b + d / ' || i || ' = c', 0,"
                    " lower(hex(randomblob(4)) || '-' || hex(randomblob(2)) || '-4' ||"
                    " substr(hex(randomblob(2)), 2) || '-' || substr('89AB', 1 + abs(random() % 4),"
                    " 1) || substr(hex(randomblob(2)), 2) || '-' || hex(randomblob(6))) FROM n")
                    .arg(answers)) &&
            query.exec(QStringLiteral("INSERT INTO outbox SELECT id FROM answers")) && db.commit();
        if (!ok) {
            std::printf("could not fill the outbox: %s\n", qPrintable(query.lastError().text()));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    return ok;
}

struct Run {
    double seconds = -1;
    double worstLateMs = 0;
    int sent = 0;
};

Run send(const QString &config, int batch) {
    Run run;
    const ScoreFolder folder;
    HistoryDatabase history(folder);
    QElapsedTimer clock;
    clock.start();
    AnswerSender sender(history, config);
    sender.setBatchSize(batch);
    QElapsedTimer tick;
    QTimer lateness;
    lateness.setTimerType(Qt::PreciseTimer);
    QObject::connect(&lateness, &QTimer::timeout, [&] {
        run.worstLateMs = qMax(run.worstLateMs, tick.nsecsElapsed() / 1e6 - 5);
        tick.start();
    });
    tick.start();
    lateness.start(5);
    QObject::connect(&sender, &AnswerSender::outboxEmptied, [&] {
        if (sender.sent() > 0) {
            run.seconds = clock.nsecsElapsed() / 1e9;
            QCoreApplication::quit();
        }
    });
    QObject::connect(&sender, &AnswerSender::problemChanged, [&] {
        std::printf("  %s\n", qPrintable(sender.problem()));
        QCoreApplication::quit();
    });
    QTimer::singleShot(300000, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
    run.sent = sender.sent();
    return run;
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    const bool quick = Bench::quick(argc, argv);
    const int answers = quick ? 2000 : 20000;
    QTemporaryDir dir;
    PgTestServer server(dir.filePath(QStringLiteral("server")));
    QString error;
    if (!server.start(&error) ||
        !server.createClass(QStringLiteral("bench"), QStringLiteral("bench_teacher"), {kPupil},
                            &error) ||
        !server.setPassword(kPupil, kPassword, &error)) {
        std::printf("no class server: %s\n", qPrintable(error));
        return 1;
    }
    const QString pupilFolder = dir.filePath(QStringLiteral("pupil"));
    QDir().mkpath(pupilFolder);
    const QString config = server.writeConfig(pupilFolder, kPupil, kPassword, false);
    QDir::setCurrent(pupilFolder);

    std::printf("one pupil sends %d answers over the local socket\n", answers);
    std::printf("%8s %12s %14s %16s\n", "batch", "seconds", "answers/s", "late timer (ms)");
    bool met = true;
    const QList<int> batches =
        quick ? QList<int>{AnswerSender::kBatch} : QList<int>{1, 50, AnswerSender::kBatch, 2000};
    for (const int batch : batches) {
        // One answer a transaction is slow: a tenth of the answers shows it.
        const int count = batch == 1 ? answers / 10 : answers;
        if (!fillOutbox(count)) {
            return 1;
        }
        const Run run = send(config, batch);
        if (run.seconds <= 0 || run.sent != count) {
            std::printf("%8d sent %d of %d\n", batch, run.sent, count);
            return 1;
        }
        const double rate = count / run.seconds;
        std::printf("%8d %12.2f %14.0f %16.1f%s\n", batch, run.seconds, rate, run.worstLateMs,
                    batch == AnswerSender::kBatch ? "   <- the program's batch" : "");
        if (batch == AnswerSender::kBatch) {
            met = rate >= kGoalPerSecond;
        }
    }
    std::printf("goal: >= %.0f answers/s in batches of %d: %s\n", kGoalPerSecond,
                AnswerSender::kBatch, met ? "met" : "NOT met");
    server.stop(&error);
    return 0;
}
