// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChildProcess.h"
#include "SaveLoop.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <thread>

// SIGKILL at random moments into a process that saves "score.json" without pause: after
// every kill the file must be the last save the process reported or the one after it, whole.
class TestKillSave : public QObject {
    Q_OBJECT
private slots:
    void killedSaverLeavesAWholeFile();
};

namespace {
ChildProcess saverProcess(const QString &folder) {
#ifdef PELOMAR_SAVELOOP_PATH
    return ChildProcess(QStringLiteral(PELOMAR_SAVELOOP_PATH), {folder});
#else
    // Without the separate helper the test program saves in a loop itself.
    return ChildProcess::ofThisTest({QStringLiteral("--save-loop"), folder});
#endif
}

int killRounds() {
    bool ok = false;
    const int rounds = qEnvironmentVariableIntValue("PELOMAR_KILL_ROUNDS", &ok);
    return ok && rounds > 0 ? rounds : 250;
}

bool hasExactlyTheEightStringMembers(const QByteArray &content) {
    const QJsonObject object = QJsonDocument::fromJson(content).object();
    const QSet<QString> expected{"triedSteps0",      "successfulSteps0", "triedSteps1",
                                 "successfulSteps1", "triedSteps2",      "successfulSteps2",
                                 "triedSteps3",      "successfulSteps3"};
    if (object.size() != expected.size()) {
        return false;
    }
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (!expected.contains(it.key()) || !it.value().isString()) {
            return false;
        }
    }
    return true;
}
} // namespace

void TestKillSave::killedSaverLeavesAWholeFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString scorePath = dir.filePath(QStringLiteral("score.json"));
    QRandomGenerator random(QRandomGenerator::global()->generate());

    const int rounds = killRounds();
    int saved = 0;      // the number of the save the file holds now
    int midStream = 0;  // rounds killed after at least one reported save
    int unreported = 0; // rounds whose last save was complete but not yet reported
    long long totalSaves = 0;
    for (int round = 0; round < rounds; ++round) {
        ChildProcess saver = saverProcess(dir.path());
        QVERIFY2(saver.start(), qPrintable(saver.startError()));
        saver.waitForLines(1, 10000);
        QVERIFY2(saver.output().startsWith("ready\n"), saver.output().constData());
        // After 0 to 4 reported saves, then up to 8 ms more (about one save, with its lock and
        // fsync): some kills land before the first save, most in the middle of the stream, on a
        // fast machine as on a slow or busy one.
        const int awaited = int(random.bounded(5));
        saver.waitForLines(1 + awaited, 10000);
        std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(8000)));
        saver.kill();
        const ChildProcess::Result run = saver.finish();
        QVERIFY2(run.signalled(),
                 qPrintable(QStringLiteral("the saver stopped by itself in round %1: %2")
                                .arg(round)
                                .arg(run.describe())));

        const QByteArray output = run.out;
        const QList<QByteArray> lines = output.mid(int(qstrlen("ready\n"))).split('\n');
        int reported = saved;
        for (const QByteArray &line : lines) {
            if (!line.isEmpty()) {
                reported = line.toInt();
            }
        }
        totalSaves += reported - saved;
        if (reported > saved) {
            ++midStream;
        }

        if (!QFile::exists(scorePath)) {
            QVERIFY2(reported == 0 && saved == 0,
                     qPrintable(QStringLiteral("score.json vanished in round %1").arg(round)));
            continue;
        }
        QFile file(scorePath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        const int number = SaveLoop::numberOf(content);
        const QString where = QStringLiteral("round %1, last reported save %2, file:\n%3")
                                  .arg(round)
                                  .arg(reported)
                                  .arg(QString::fromUtf8(content));
        QVERIFY2(number == reported || number == reported + 1, qPrintable(where));
        QVERIFY2(content == SaveLoop::contentOf(number), qPrintable(where));
        QVERIFY2(hasExactlyTheEightStringMembers(content), qPrintable(where));
        if (number == reported + 1) {
            ++unreported;
        }
        saved = number;
    }

    const QStringList leftovers = QDir(dir.path())
                                      .entryList(QDir::Files | QDir::Hidden)
                                      .filter(QStringLiteral("score.json."));
    qInfo("%d kills, %d of them after at least one save, %lld saves in all, %d kills between a "
          "complete save and its report, %d temporary files left behind",
          rounds, midStream, totalSaves, unreported, int(leftovers.size()));
    // The kills must hit a running stream of saves, not only start-ups.
    QVERIFY2(midStream * 2 >= rounds, "too few kills landed after the first save");
}

int main(int argc, char **argv) {
    if (argc == 3 && qstrcmp(argv[1], "--save-loop") == 0) {
        QCoreApplication application(argc, argv);
        return SaveLoop::run(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication application(argc, argv);
    TestKillSave test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_killsave.moc"
