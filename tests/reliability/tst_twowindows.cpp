// SPDX-License-Identifier: GPL-3.0-or-later
// Several programs answering at once in one folder: every answer of each of them ends up in
// "score.json" and in the answer history, none overwrites another's.
#include "play/Controller.h"
#include "record/ScoreFile.h"

#include "ChildProcess.h"
#include "ControllerTestAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <vector>

namespace {
const char *const kAnswer = "--answer";
constexpr int kPrograms = 3;
constexpr int kAnswersEach = 150;

// The child: answers at the given difficulty as fast as it can, two wrong answers to one
// right one, and prints what it counted itself.
int answerAndReport(int answers, int difficulty) {
    Controller c(nullptr);
    c.setDifficulty(difficulty);
    c.startANewTask();
    int tried = 0;
    int successful = 0;
    for (int i = 0; i < answers; ++i) {
        const int wrong = ControllerTestAccess::wrongButton(&c);
        if (i % 3 != 2 && wrong >= 0) {
            c.buttonClicked(wrong);
        } else {
            c.buttonClicked(ControllerTestAccess::correctButton(&c));
            c.displayOneMoreStep();
            ++successful;
            if (ControllerTestAccess::solved(&c)) {
                c.startANewTask();
            }
        }
        ++tried;
    }
    std::printf("counted %d %d\n", tried, successful);
    return 0;
}

} // namespace

class TestTwoWindows : public QObject {
    Q_OBJECT
private slots:
    void programsInOneFolderAddUp();
};

void TestTwoWindows::programsInOneFolderAddUp() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString score = dir.filePath("score.json");
    {
        QFile file(score);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The six counters of a file from before Expert: the Expert answers join them.
        file.write(R"({"triedSteps0":"7","successfulSteps0":"5","triedSteps1":"4",
            "successfulSteps1":"3","triedSteps2":"100","successfulSteps2":"60"})");
    }

    std::vector<ChildProcess> programs;
    for (int i = 0; i < kPrograms; ++i) {
        programs.push_back(ChildProcess::ofThisTest(
            {kAnswer, QString::number(kAnswersEach), QString::number(2 + i % 2)}));
        programs.back().setWorkingDirectory(dir.path());
        programs.back().setTimeLimit(300000);
    }
    for (ChildProcess &program : programs) {
        QVERIFY2(program.start(), qPrintable(program.startError()));
    }
    // Programs 0 and 2 answer at Hard, program 1 at Expert.
    int tried[4] = {};
    int successful[4] = {};
    for (int i = 0; i < kPrograms; ++i) {
        const ChildProcess::Result run = programs.at(size_t(i)).finish();
        QVERIFY2(run.exitedWith(0), qPrintable(run.describe()));
        const QList<QByteArray> words = run.out.trimmed().split(' ');
        QCOMPARE(words.size(), 3);
        QCOMPARE(words.at(1).toInt(), kAnswersEach);
        tried[2 + i % 2] += words.at(1).toInt();
        successful[2 + i % 2] += words.at(2).toInt();
    }

    QFile file(score);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QHash<int, int> fileTried;
    QHash<int, int> fileSuccessful;
    QCOMPARE(ScoreFile::parse(file.readAll(), fileTried, fileSuccessful),
             ScoreFile::Reading::Complete);
    QCOMPARE(fileTried, (QHash<int, int>{{0, 7}, {1, 4}, {2, 100 + tried[2]}, {3, tried[3]}}));
    QCOMPARE(fileSuccessful,
             (QHash<int, int>{{0, 5}, {1, 3}, {2, 60 + successful[2]}, {3, successful[3]}}));
    {
        QSqlDatabase history = QSqlDatabase::addDatabase("QSQLITE", "history");
        history.setDatabaseName(dir.filePath("pelomar-history.sqlite"));
        QVERIFY(history.open());
        QSqlQuery rows(history);
        QVERIFY(
            rows.exec("SELECT count(*), sum(difficulty = 2), sum(difficulty = 3) FROM answers") &&
            rows.next());
        QCOMPARE(rows.value(0).toInt(), tried[2] + tried[3]);
        QCOMPARE(rows.value(1).toInt(), tried[2]);
        QCOMPARE(rows.value(2).toInt(), tried[3]);
    }
    QSqlDatabase::removeDatabase("history");
    // Nothing was taken for unreadable, no lock is left behind, and no -wal: the history's
    // journal (kept, emptied, on a local disk) holds nothing.
    QStringList names =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    if (names.removeAll("pelomar-history.sqlite-journal") == 1) {
        QCOMPARE(QFileInfo(dir.filePath("pelomar-history.sqlite-journal")).size(), qint64(0));
    }
    QCOMPARE(names, (QStringList{"pelomar-history.sqlite", "score.json"}));
}

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], kAnswer) == 0) {
        return answerAndReport(QByteArray(argv[2]).toInt(), QByteArray(argv[3]).toInt());
    }
    TestTwoWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_twowindows.moc"
