// SPDX-License-Identifier: GPL-3.0-or-later
// The class view is never in a pupil's way: while a pupil's program answers as fast as it can
// (the real Controller in a process of its own, writing score.json and the history), the class
// view reads that pupil's folder over and over, exporting every answer now and then. Every
// answer reaches the history, none waits more than 50 ms, and no file appears in the folder
// but the pupil's own. The same for a history kept with a rollback journal, as on a network
// file system. Once the pupil has stopped, reading leaves every file exactly as it was.
#include "classview/ClassExport.h"
#include "classview/PupilReader.h"
#include "play/Controller.h"
#include "record/HistoryDatabase.h"

#include "ChildProcess.h"
#include "ControllerTestAccess.h"
#include "HistoryFixture.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cstdio>

#include <sys/stat.h>

namespace {
const char *const kPupil = "--pupil";
const char *const kRollbackWriter = "--rollback-writer";
const char *const kPlay = "--play";
constexpr qint64 kLongestWaitMs = 50;

// The pupil: answers one step after another, two wrong to one right, each answer timed with
// its saving. Prints the answers given and the longest of them in milliseconds.
int answerAsPupil(int answers) {
    Controller c(nullptr);
    c.startANewTask();
    double longest = 0;
    QElapsedTimer clock;
    for (int i = 0; i < answers; ++i) {
        const int wrong = ControllerTestAccess::wrongButton(&c);
        clock.start();
        if (i % 3 != 2 && wrong >= 0) {
            c.buttonClicked(wrong);
        } else {
            c.buttonClicked(ControllerTestAccess::correctButton(&c));
        }
        longest = qMax(longest, clock.nsecsElapsed() / 1e6);
        if (i % 3 == 2 || wrong < 0) {
            c.displayOneMoreStep();
            if (ControllerTestAccess::solved(&c)) {
                c.startANewTask();
            }
        }
    }
    std::printf("answered %d longest %.3f\n", answers, longest);
    return 0;
}

// A pupil for a demonstration class (make-class-picture.sh): `answers` answers at the given
// difficulty in the working folder, a wrong first answer in `wrongPercent` of the steps.
int play(int answers, int wrongPercent, int difficulty) {
    Controller c(nullptr);
    c.setDifficulty(difficulty);
    c.startANewTask();
    QRandomGenerator random(quint32(answers * 31 + wrongPercent));
    bool triedWrong = false;
    for (int i = 0; i < answers; ++i) {
        const int wrong = ControllerTestAccess::wrongButton(&c);
        if (!triedWrong && wrong >= 0 && int(random.bounded(100)) < wrongPercent) {
            c.buttonClicked(wrong);
            triedWrong = true;
            continue;
        }
        c.buttonClicked(ControllerTestAccess::correctButton(&c));
        triedWrong = false;
        c.displayOneMoreStep();
        if (ControllerTestAccess::solved(&c)) {
            c.startANewTask();
        }
    }
    return 0;
}

// A pupil's program on a network file system: one answer per transaction into a history kept
// with a rollback journal, with the program's own wait for a lock.
int answerWithRollbackJournal(const QString &path, int answers) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=250"));
    if (!db.open()) {
        return 3;
    }
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral(
        "INSERT INTO answers (answered_at, difficulty, equation, solve_type, mistake,"
        " first_answer, seconds, hint_opened) VALUES (?, 1, 'a = b', 1, 0, 1, 1.0, 0)"));
    double longest = 0;
    QElapsedTimer clock;
    for (int i = 0; i < answers; ++i) {
        clock.start();
        insert.addBindValue(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
        if (!insert.exec()) {
            std::printf("failed %s\n", qPrintable(insert.lastError().text()));
            return 4;
        }
        longest = qMax(longest, clock.nsecsElapsed() / 1e6);
        // Still fifty answers a second: no pupil is that fast.
        QThread::msleep(20);
    }
    std::printf("answered %d longest %.3f\n", answers, longest);
    return 0;
}

QStringList names(const QString &folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                  QDir::System);
}

QStringList snapshot(const QString &folder) {
    QStringList lines;
    for (const QString &name : names(folder)) {
        const QString path = folder + QLatin1Char('/') + name;
        struct stat info {};
        ::stat(QFile::encodeName(path).constData(), &info);
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        lines.append(
            QStringLiteral("%1 %2 %3.%4 %5")
                .arg(name)
                .arg(info.st_size)
                .arg(info.st_mtim.tv_sec)
                .arg(info.st_mtim.tv_nsec)
                .arg(QString::fromLatin1(
                    QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex())));
    }
    return lines;
}

int answersIn(const QString &history) {
    int count = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "count");
        db.setDatabaseName(history);
        QSqlQuery query(db);
        if (db.open() && query.exec(QStringLiteral("SELECT count(*) FROM answers")) &&
            query.next()) {
            count = query.value(0).toInt();
        }
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase("count");
    return count;
}
} // namespace

class TestClassBusy : public QObject {
    Q_OBJECT
private slots:
    void readingWhilePupilAnswers_data();
    void readingWhilePupilAnswers();
};

void TestClassBusy::readingWhilePupilAnswers_data() {
    QTest::addColumn<bool>("rollback");
    QTest::addColumn<int>("answersBefore");
    QTest::addColumn<int>("answers");
    QTest::newRow("program, write-ahead log") << false << 0 << 1200;
    QTest::newRow("rollback journal") << true << 2000 << 300;
}

void TestClassBusy::readingWhilePupilAnswers() {
    QFETCH(bool, rollback);
    QFETCH(int, answersBefore);
    QFETCH(int, answers);
    // In memory where there is a file system for it: a disk's sync may take longer than the
    // limit by itself now and then, and what is measured here is what the reading costs.
    QTemporaryDir dir(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/tst_classbusy-XXXXXX")
                                                : QString());
    QVERIFY(dir.isValid());
    const QString history = dir.filePath(QString::fromLatin1(HistoryDatabase::kFileName));
    const QDateTime now = QDateTime::currentDateTime();
    if (rollback) {
        QVERIFY(HistoryFixture::write(history, HistoryFixture::practice(answersBefore, now, 30, 5),
                                      HistoryFixture::Journal::Rollback));
    }
    ChildProcess pupil =
        rollback ? ChildProcess::ofThisTest({kRollbackWriter, history, QString::number(answers)})
                 : ChildProcess::ofThisTest({kPupil, QString::number(answers)});
    pupil.setWorkingDirectory(dir.path());
    pupil.setTimeLimit(240000);
    QVERIFY2(pupil.start(), qPrintable(pupil.startError()));

    const QStringList own{QStringLiteral("score.json"),
                          QString::fromLatin1(HistoryDatabase::kFileName),
                          history.section('/', -1) + "-wal", history.section('/', -1) + "-shm",
                          history.section('/', -1) + "-journal"};
    // The pupil's score file is replaced through a temporary file beside it (QSaveFile).
    const auto pupilsOwn = [&](const QString &name) {
        return own.contains(name) || name.startsWith(QStringLiteral("score.json."));
    };
    int reads = 0;
    int withAnswers = 0;
    QStringList strangers;
    while (!pupil.waitForLines(1, 1)) {
        const PupilSummary read = PupilReader::read(dir.path(), QDateTime::currentDateTime());
        QVERIFY2(read.reason.isEmpty(), qPrintable(read.reason));
        withAnswers += read.answersInAll > 0 ? 1 : 0;
        if (++reads % 25 == 0 && !rollback) {
            // A long reading: every answer, while the pupil goes on.
            QBuffer out;
            out.open(QIODevice::WriteOnly);
            QVERIFY(ClassExport::writeAllAnswers({read}, out, nullptr));
        }
        for (const QString &name : names(dir.path())) {
            if (!pupilsOwn(name) && !strangers.contains(name)) {
                strangers.append(name);
            }
        }
    }
    const ChildProcess::Result result = pupil.finish();
    QVERIFY2(result.exitedWith(0), qPrintable(result.describe()));
    const QStringList words = result.outText().trimmed().split(' ');
    QCOMPARE(words.size(), 4);
    QCOMPARE(words.at(1).toInt(), answers);
    const double longest = words.at(3).toDouble();
    qInfo("%d readings while the pupil answered %d times; the longest answer took %.1f ms", reads,
          answers, longest);
    // The reading went on alongside the answers, not only before or after them.
    QVERIFY2(withAnswers >= 10, qPrintable(QString::number(withAnswers)));
    QVERIFY2(longest <= kLongestWaitMs, qPrintable(QString::number(longest)));
    QCOMPARE(strangers, QStringList());
    QCOMPARE(answersIn(history), answersBefore + answers);

    // With the pupil gone, reading changes nothing at all.
    const QStringList before = snapshot(dir.path());
    for (int i = 0; i < 10; ++i) {
        const PupilSummary read = PupilReader::read(dir.path(), QDateTime::currentDateTime());
        QCOMPARE(read.answersInAll, answersBefore + answers);
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QVERIFY(ClassExport::writeAllAnswers({read}, out, nullptr));
    }
    QCOMPARE(snapshot(dir.path()), before);
}

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], kPupil) == 0) {
        return answerAsPupil(QByteArray(argv[2]).toInt());
    }
    if (argc == 5 && qstrcmp(argv[1], kPlay) == 0) {
        return play(QByteArray(argv[2]).toInt(), QByteArray(argv[3]).toInt(),
                    QByteArray(argv[4]).toInt());
    }
    if (argc == 4 && qstrcmp(argv[1], kRollbackWriter) == 0) {
        return answerWithRollbackJournal(QString::fromLocal8Bit(argv[2]),
                                         QByteArray(argv[3]).toInt());
    }
    TestClassBusy test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_classbusy.moc"
