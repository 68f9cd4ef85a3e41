// SPDX-License-Identifier: GPL-3.0-or-later
// SIGKILL at random moments into a process that records answers without pause: after every
// kill the history must be whole (SQLite's integrity check) and hold every answer the process
// reported, and at most the one it was writing; and the file alone, copied without its
// journal as a teacher may copy it, must hold them too.
#include "record/HistoryDatabase.h"
#include "record/ScoreFolder.h"

#include "ChildProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <thread>

#include <unistd.h>

namespace {
const char *const kLoop = "--record-loop";

bool say(const QByteArray &line) {
    return ::write(STDOUT_FILENO, line.constData(), size_t(line.size())) == line.size();
}

// Answer n has n seconds and the equation "a = n", so a row that mixes two answers or lost
// its end cannot pass for a recorded one.
AnswerRecord answerOf(int n) {
    AnswerRecord answer;
    answer.answeredAt = QDateTime::currentDateTimeUtc();
    answer.difficulty = n % 4;
    answer.equation = QStringLiteral("a = %1").arg(n);
    answer.solveType = SolveStrategy::SolveType::ADD;
    answer.mistake = static_cast<MistakeType>(n % 21);
    answer.firstAnswer = n % 2 == 0;
    answer.seconds = n;
    return answer;
}

// Continues from the answers in the folder's history and records until killed. Writes "ready"
// once it has counted them, then each recorded number as one line with write(2).
int recordLoop(const QString &folder) {
    if (!QDir::setCurrent(folder)) {
        return 3;
    }
    ScoreFolder scoreFolder;
    HistoryDatabase history(scoreFolder);
    int n = 0;
    {
        const QSqlDatabase db = history.database();
        QSqlQuery count(db);
        if (db.isValid() && count.exec("SELECT count(*) FROM answers") && count.next()) {
            n = count.value(0).toInt();
        }
    }
    if (!say("ready\n")) {
        return 4;
    }
    for (;;) {
        ++n;
        if (!history.record(answerOf(n))) {
            return 2;
        }
        if (!say(QByteArray::number(n) + '\n')) {
            return 4;
        }
    }
}

int killRounds() {
    bool ok = false;
    const int rounds = qEnvironmentVariableIntValue("PELOMAR_KILL_ROUNDS", &ok);
    return ok && rounds > 0 ? rounds : 120;
}

struct Found {
    QString integrity;
    int rows = -1;
    int wrongRows = -1;
};

// `alone`: the file is read as it is, without its journal (immutable), as a copy of the file
// alone would be. Otherwise as the next program opens it: a journal left hot by the kill is
// played back first. The rows are read from the table itself, not from an index.
Found inspect(const QString &path, bool alone) {
    Found found;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "inspect");
        db.setDatabaseName(alone ? "file:" + path + "?immutable=1" : path);
        db.setConnectOptions(alone ? "QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY" : "");
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec("PRAGMA integrity_check") && query.next()) {
                found.integrity = query.value(0).toString();
            }
            if (query.exec("SELECT count(*), sum(seconds != id OR equation != 'a = ' || id)"
                           " FROM answers NOT INDEXED") &&
                query.next()) {
                found.rows = query.value(0).toInt();
                found.wrongRows = query.value(1).toInt();
            }
        }
    }
    QSqlDatabase::removeDatabase("inspect");
    return found;
}

// Whether a journal with content stands beside the file: the kill came during a commit.
bool hotJournal(const QString &path) {
    return QFileInfo(path + "-journal").size() > 0;
}

} // namespace

class TestKillHistory : public QObject {
    Q_OBJECT
private slots:
    void killedRecorderLeavesAWholeHistory();
};

void TestKillHistory::killedRecorderLeavesAWholeHistory() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(HistoryDatabase::kFileName);
    QRandomGenerator random(QRandomGenerator::global()->generate());

    const int rounds = killRounds();
    int recorded = 0; // the answers the history holds now
    int midStream = 0;
    int unreported = 0;
    int duringCommit = 0;
    for (int round = 0; round < rounds; ++round) {
        ChildProcess recorder = ChildProcess::ofThisTest({kLoop, dir.path()});
        QVERIFY2(recorder.start(), qPrintable(recorder.startError()));
        recorder.waitForLines(1, 10000);
        QVERIFY2(recorder.output().startsWith("ready\n"), recorder.output().constData());
        // After 0 to 4 reported answers, then up to 3 ms more (a few dozen answers).
        const int awaited = int(random.bounded(5));
        recorder.waitForLines(1 + awaited, 10000);
        std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(3000)));
        recorder.kill();
        const ChildProcess::Result run = recorder.finish();
        QVERIFY2(run.signalled(),
                 qPrintable(QStringLiteral("the recorder stopped by itself in round %1: %2")
                                .arg(round)
                                .arg(run.describe())));
        const QByteArray output = run.out;
        int reported = recorded;
        for (const QByteArray &line : output.mid(int(qstrlen("ready\n"))).split('\n')) {
            if (!line.isEmpty()) {
                reported = line.toInt();
            }
        }
        midStream += reported > recorded ? 1 : 0;
        if (reported == 0 && !QFile::exists(path)) {
            continue;
        }

        // The file alone first, before anything plays its journal back.
        QTemporaryDir copy;
        QVERIFY(QFile::copy(path, copy.filePath("alone.sqlite")));
        const bool midCommit = hotJournal(path);
        const Found alone = inspect(copy.filePath("alone.sqlite"), true);
        const Found found = inspect(path, false);
        const QString where = QStringLiteral("round %1, last reported answer %2, %3 rows, %4 in "
                                             "the file alone%5")
                                  .arg(round)
                                  .arg(reported)
                                  .arg(found.rows)
                                  .arg(alone.rows)
                                  .arg(midCommit ? ", killed during a commit" : "");
        duringCommit += midCommit ? 1 : 0;
        // While a commit writes its pages the file is between two states, and only its journal
        // makes it whole again (the next program plays it back, checked below). At any other
        // moment the file alone holds every answer.
        if (!midCommit) {
            QVERIFY2(alone.rows == reported || alone.rows == reported + 1 ||
                         (alone.rows < 0 && reported == 0),
                     qPrintable(where));
            QVERIFY2(alone.wrongRows <= 0, qPrintable(where));
            QVERIFY2(alone.integrity == "ok" || (alone.rows < 0 && reported == 0),
                     qPrintable(where + ": " + alone.integrity));
        }
        QVERIFY2(found.integrity == "ok", qPrintable(where + ": " + found.integrity));
        // Killed while the file was being made: no table yet, and no answer lost.
        if (found.rows < 0 && reported == 0) {
            continue;
        }
        QVERIFY2(found.rows == reported || found.rows == reported + 1, qPrintable(where));
        QVERIFY2(found.wrongRows == 0 || found.rows == 0, qPrintable(where));
        unreported += found.rows == reported + 1 ? 1 : 0;
        recorded = found.rows;
    }
    qInfo("%d kills, %d of them after at least one answer, %d answers in all, %d kills between a "
          "committed answer and its report, %d during a commit",
          rounds, midStream, recorded, unreported, duringCommit);
    QVERIFY2(midStream * 2 >= rounds, "too few kills landed after the first answer");
}

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], kLoop) == 0) {
        return recordLoop(QString::fromLocal8Bit(argv[2]));
    }
    TestKillHistory test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_killhistory.moc"
