// SPDX-License-Identifier: GPL-3.0-or-later
// What the program makes of each kind of "score.json" it may find at start: every row starts
// the real program (application, window, Controller) in a process of its own, in a fresh
// folder, and checks the counters it shows and what is on disk afterwards.
#include "app/Session.h"
#include "play/Controller.h"
#include "record/ScoreFile.h"

#include "ChildProcess.h"
#include "ControllerTestAccess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <unistd.h>

using CounterList = QList<int>; // tried 0, successful 0, tried 1, successful 1, ..., tried 3, ...

namespace {
// main compares its first argument with this to tell the child from the test run, so it must not
// be an option that Qt Test is to receive.
const char *const kStartUp = "--start-up";

// Six members, as the program wrote them before Expert: a complete file all the same.
const QByteArray kComplete = R"({"triedSteps0":"7","successfulSteps0":"5","triedSteps1":"4",
    "successfulSteps1":"3","triedSteps2":"12","successfulSteps2":"9"})";
// The last two entries are the Expert pair, which kComplete lacks and which therefore shows 0.
const CounterList kCompleteCounters{7, 5, 4, 3, 12, 9, 0, 0};
const CounterList kZeros{0, 0, 0, 0, 0, 0, 0, 0};

// The child: start the program in the working folder, print the counters it holds and what
// the window says, give `answers` answers (a wrong one and the right one on each step) and
// print what the window says then, quit.
int startUpAndReport(int argc, char **argv) {
    QGuiApplication application(argc, argv);
    Session session;
    // A code other than 0 makes the parent's exitedWith(0) check fail, so a start without a
    // controller is not mistaken for a good one.
    if (!session.controller()) {
        return 3;
    }
    Controller *c = session.controller();
    QStringList counts;
    // A difficulty missing from the hash is printed as -1, which keeps it apart from a counter
    // that is present and 0.
    for (int difficulty = 0; difficulty < ScoreFile::kDifficulties; ++difficulty) {
        counts << QString::number(ControllerTestAccess::tried(c).value(difficulty, -1))
               << QString::number(ControllerTestAccess::successful(c).value(difficulty, -1));
    }
    std::printf("counters %s\n", qPrintable(counts.join(' ')));
    // The problems of the score store and of the history are joined, and line breaks become " | ",
    // because the parent reads one line of output per report. It is a lambda since the texts are
    // asked for twice, before and after the answers.
    const auto notices = [c] {
        return QString(c->scoreStore()->problem() + QLatin1Char('\n') +
                       c->historyDatabase()->problem())
            .replace(QLatin1Char('\n'), QLatin1String(" | "));
    };
    std::printf("notice %s\n", qPrintable(notices()));
    // Without the second argument the child only starts and quits, as kindsAndContents needs it.
    const int answers = argc >= 3 ? QByteArray(argv[2]).toInt() : 0;
    for (int i = 0; i < answers; ++i) {
        // The number counts clicks, not solved steps: with 4, clicks 0 and 2 are wrong and 1 and 3
        // are right. When there is no wrong button the right one is pressed, so the count of
        // clicks stays the same.
        const int wrong = ControllerTestAccess::wrongButton(c);
        c->buttonClicked(wrong >= 0 && i % 2 == 0 ? wrong : ControllerTestAccess::correctButton(c));
        // The controller now waits to go on. Its next step is asked for directly, and a solved
        // task is followed by a new one, so that the next click has a step to answer.
        if (ControllerTestAccess::waiting(c)) {
            c->displayOneMoreStep();
            if (ControllerTestAccess::solved(c)) {
                c->startANewTask();
            }
        }
    }
    std::printf("answered %s\n", qPrintable(notices()));
    // Flushed while the session still exists, so trouble during its destruction cannot take the
    // report with it.
    std::fflush(stdout);
    return 0;
}

QByteArray readBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)");
}

// The checks return from this helper only; a caller goes on after a failure, which is still
// recorded.
void writeBytes(const QString &path, const QByteArray &content) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(content), qint64(content.size()));
}

// The counters of a score file as the program wrote it (strings, nothing else).
CounterList writtenCounters(const QString &path) {
    const QJsonObject object = QJsonDocument::fromJson(readBytes(path)).object();
    CounterList counts;
    for (int difficulty = 0; difficulty < ScoreFile::kDifficulties; ++difficulty) {
        // The order of the two keys must match CounterList, tried before successful. A value that
        // is not a string gives -1, because the program writes its counters as strings.
        for (const char *key : {"triedSteps%1", "successfulSteps%1"}) {
            const QJsonValue value = object.value(QString::fromLatin1(key).arg(difficulty));
            counts << (value.isString() ? value.toString().toInt() : -1);
        }
    }
    // Extra or missing members give an empty list, which equals none of the expected lists: a file
    // with only six members would fail here even if its values were right.
    return object.size() == 2 * ScoreFile::kDifficulties ? counts : CounterList{};
}
} // namespace

class TestScoreStart : public QObject {
    Q_OBJECT
private slots:
    void kindsAndContents_data();
    void kindsAndContents();
    void entriesThatAreNotFiles_data();
    void entriesThatAreNotFiles();
};

void TestScoreStart::kindsAndContents_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<CounterList>("counters");
    QTest::addColumn<bool>("keptAside");

    // Plain integers are as good as strings, so this file must stay where it is.
    const QByteArray numbers = R"({"triedSteps0":10,"successfulSteps0":8,"triedSteps1":0,
        "successfulSteps1":0,"triedSteps2":3,"successfulSteps2":1})";
    QTest::newRow("as written") << "file" << kComplete << kCompleteCounters << false;
    // The closing brace is cut off to append the Expert pair, and 30 and 21 appear in the last two
    // places.
    QTest::newRow("as written, with Expert")
        << "file" << kComplete.left(kComplete.size() - 1) + R"(,"triedSteps3":"30",
            "successfulSteps3":"21"})"
        << CounterList{7, 5, 4, 3, 12, 9, 30, 21} << false;
    QTest::newRow("JSON numbers") << "file" << numbers << CounterList{10, 8, 0, 0, 3, 1, 0, 0}
                                  << false;
    // The counter that is absent starts at 0, the other five survive, and the original is set
    // aside because one value was lost.
    QTest::newRow("one member missing")
        << "file" << QByteArray(R"({"triedSteps0":"7","successfulSteps0":"5","triedSteps1":"4",
            "successfulSteps1":"3","triedSteps2":"12"})")
        << CounterList{7, 5, 4, 3, 12, 0, 0, 0} << true;
    // -4 and 2147483648, one above the largest int, both become 0, while their partners 3 and 9
    // stay.
    QTest::newRow("a counter out of range")
        << "file" << QByteArray(R"({"triedSteps0":"7","successfulSteps0":"5","triedSteps1":"-4",
            "successfulSteps1":"3","triedSteps2":"2147483648","successfulSteps2":"9"})")
        << CounterList{7, 5, 0, 3, 0, 9, 0, 0} << true;
    QTest::newRow("the largest counter")
        << "file"
        << QByteArray(R"({"triedSteps0":"2147483647","successfulSteps0":"5","triedSteps1":"4",
            "successfulSteps1":"3","triedSteps2":"12","successfulSteps2":"9"})")
        << CounterList{2147483647, 5, 4, 3, 12, 9, 0, 0} << false;
    // Nothing to keep: written over by the first save.
    QTest::newRow("empty file") << "file" << QByteArray() << kZeros << false;
    // Damaged JSON: each counter still standing in the text is kept.
    QTest::newRow("a comma left over")
        << "file" << kComplete.left(kComplete.size() - 1) + ",}" << kCompleteCounters << true;
    // The text is no longer valid JSON, but the six name and value pairs are still whole, so
    // nothing is lost.
    QTest::newRow("a comma missing")
        << "file" << QByteArray(R"({"triedSteps0":"7","successfulSteps0":"5" "triedSteps1":"4",
            "successfulSteps1":"3","triedSteps2":"12","successfulSteps2":"9"})")
        << kCompleteCounters << true;
    // 1e400 is beyond the range of a double. Only triedSteps1 falls to 0; the counters after it
    // must be recovered as well.
    QTest::newRow("a number too large for JSON")
        << "file" << QByteArray(R"({"triedSteps0":"7","successfulSteps0":"5","triedSteps1":1e400,
            "successfulSteps1":"3","triedSteps2":"12","successfulSteps2":"9"})")
        << CounterList{7, 5, 0, 3, 12, 9, 0, 0} << true;
    // The cut falls inside the fifth name. The four pairs before it are complete and kept, and the
    // rest starts at 0.
    QTest::newRow("cut short")
        << "file" << QByteArray(R"({"triedSteps0":"7","successfulSteps0":"5","triedSteps1":"4",
            "successfulSteps1":"3","tri)")
        << CounterList{7, 5, 4, 3, 0, 0, 0, 0} << true;
    QTest::newRow("text after the object")
        << "file" << kComplete + "\nremember to ask about fractions\n"
        << kCompleteCounters << true;
    QTest::newRow("a NUL byte") << "file" << kComplete + QByteArray("\0", 1) << kCompleteCounters
                                << true;
    QTest::newRow("not JSON") << "file" << QByteArray("seven tried, five right") << kZeros << true;
    // The content is good, but the child cannot see it, so it shows zeros. Setting the file aside
    // still works, since a rename needs permission on the folder and not on the file.
    QTest::newRow("a file the learner may not read") << "unreadable" << kComplete << kZeros << true;
    // It is the link that is moved aside, not the document it points to.
    QTest::newRow("a link to a document elsewhere")
        << "link to a document" << QByteArray("Dear parents,\nthe class trip ...\n") << kZeros
        << true;
    // A link to a good score file is read through and left in place.
    QTest::newRow("a link to a score file elsewhere")
        << "link to a score file" << kComplete << kCompleteCounters << false;
    QTest::newRow("a dangling link") << "dangling link" << QByteArray() << kZeros << true;
    // A FIFO or a folder is not moved aside, unlike a dangling link: it stays under the name
    // score.json and the counters start at 0.
    QTest::newRow("a FIFO") << "fifo" << QByteArray() << kZeros << false;
    QTest::newRow("a folder") << "folder" << QByteArray() << kZeros << false;
}

void TestScoreStart::kindsAndContents() {
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(CounterList, counters);
    QFETCH(bool, keptAside);

    // The link targets live in a second folder, so the test can check that the program changed
    // nothing there.
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    QVERIFY(dir.isValid() && elsewhere.isValid());
    const QString score = dir.filePath("score.json");
    const QString aside = dir.filePath("score.json.unreadable");
    const QString target = elsewhere.filePath("letter.txt");
    const bool root = geteuid() == 0;

    if (kind == "file" || kind == "unreadable") {
        writeBytes(score, content);
    } else if (kind.startsWith("link to")) {
        writeBytes(target, content);
        QVERIFY(QFile::link(target, score));
    } else if (kind == "dangling link") {
        // The folder "gone" is never made, so the link has no target and cannot get one by a plain
        // open for writing either.
        QVERIFY(QFile::link(elsewhere.filePath("gone/score.json"), score));
    } else if (kind == "fifo") {
        QCOMPARE(mkfifo(QFile::encodeName(score).constData(), 0644), 0);
    } else if (kind == "folder") {
        QVERIFY(QDir(dir.path()).mkdir("score.json"));
    }

    // The child is this same executable, sent by its first argument to startUpAndReport. It works
    // in the fresh folder and needs no display on the offscreen platform.
    ChildProcess program = ChildProcess::ofThisTest({kStartUp});
    program.setWorkingDirectory(dir.path());
    program.setVariable("QT_QPA_PLATFORM", "offscreen");
    if (kind == "unreadable") {
        QVERIFY(QFile::setPermissions(score, QFileDevice::WriteOwner));
        if (root) {
            // Root reads every file: the learner here is "nobody", who may write the folder.
            QVERIFY(QFile::setPermissions(dir.path(),
                                          QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                              QFileDevice::WriteOther | QFileDevice::ExeOther));
            program.runAsNobodyWhenRoot();
        }
    }
    // A FIFO with no writer would block a plain read forever: the time limit ends that.
    const ChildProcess::Result run = program.run();
    const QString messages = run.errText();
    QVERIFY2(run.ending != ChildProcess::Result::Ending::TimedOut, "the start-up did not finish");
    QVERIFY2(run.exitedWith(0), qPrintable(run.describe()));
    const QByteArray output = run.out;
    const int at = output.indexOf("counters ");
    QVERIFY2(at >= 0, output.constData());
    CounterList shown;
    // 9 is the length of "counters ". For "counters 7 5 4 3 12 9 0 0" at position 0 the line ends
    // at 25, so 25 - 0 - 9 = 16 characters are taken and split at the spaces.
    for (const QByteArray &number :
         output.mid(at + 9, output.indexOf('\n', at) - at - 9).trimmed().split(' ')) {
        shown << number.toInt();
    }
    QCOMPARE(shown, counters);

    if (kind == "unreadable") {
        // The write-only mode went along with the file to its new name, so it has to be readable
        // again before its content can be compared.
        QFile::setPermissions(aside, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // What was there is kept exactly: aside under the new name, or in place.
    const QFileInfo kept(keptAside ? aside : score);
    if (kind == "file" || kind == "unreadable") {
        QVERIFY(kept.isFile() && !kept.isSymLink());
        // An empty file is written over by the program, so its old content is not expected; the
        // new one is checked further down.
        if (!content.isEmpty()) {
            QCOMPARE(readBytes(kept.filePath()), content);
        }
    } else if (kind.contains("link")) {
        QVERIFY(kept.isSymLink());
        QCOMPARE(kept.symLinkTarget(),
                 kind == "dangling link" ? elsewhere.filePath("gone/score.json") : target);
    } else if (kind == "fifo") {
        // lstat looks at the entry itself without opening it, so this check cannot block on the
        // FIFO.
        struct stat entry {};
        QVERIFY(lstat(QFile::encodeName(score).constData(), &entry) == 0 &&
                S_ISFIFO(entry.st_mode));
    } else if (kind == "folder") {
        QVERIFY(kept.isDir());
    }
    if (kind.startsWith("link to")) {
        QCOMPARE(readBytes(target), content);
        // The exact listing also shows that no temporary file or set-aside copy was left beside
        // the link's target.
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"letter.txt"});
    }
    // The search text starts with the line break before the word, 8 characters in total. The end
    // of the line is looked for from noticeAt + 1, otherwise that first break would be found
    // again.
    const int noticeAt = output.indexOf("\nnotice ");
    const QString notice = QString::fromUtf8(
        output.mid(noticeAt + 8, output.indexOf('\n', noticeAt + 1) - noticeAt - 8));
    if (kind == "file" && keptAside) {
        // The window says where the original is kept, and which counters start at 0: those
        // that show 0 here (the Expert ones only when the file had them).
        QString expected;
        // A trace of a counter name separates a damaged score file from one that never was one:
        // "seven tried, five right" takes the other branch.
        if (content.contains("Steps")) {
            QStringList lost;
            // An even index is a tried counter and i / 2 is the difficulty, so index 5 is
            // successfulSteps2. In the row with one member missing that is the only name listed:
            // indexes 6 and 7 are 0 too, but the file never spoke of Expert.
            for (int i = 0; i < counters.size(); ++i) {
                const QString name =
                    QStringLiteral("%1Steps%2").arg(i % 2 == 0 ? "tried" : "successful").arg(i / 2);
                if (counters.at(i) == 0 && (i < 6 || content.contains("Steps3"))) {
                    lost << name;
                }
            }
            expected = lost.isEmpty()
                           ? QStringLiteral("score.json was damaged: the original is kept as %1, "
                                            "and every counter in it was recovered.")
                                 .arg(aside)
                           : QStringLiteral("score.json was damaged: the original is kept as %1, "
                                            "and these counters started at 0: %2.")
                                 .arg(aside, lost.join(", "));
        } else {
            expected = QStringLiteral("score.json could not be read (it is not a score file): it "
                                      "is kept as %1, and a new one was started.")
                           .arg(aside);
        }
        QVERIFY2(notice.contains(expected), qPrintable(notice + "\nexpected: " + expected));
    }
    if (keptAside) {
        QVERIFY2(notice.contains(aside), qPrintable(notice));
        // The warning names both names; a fresh file holds what could be read.
        QVERIFY2(messages.contains(QDir(dir.path()).filePath("score.json")) &&
                     messages.contains(QDir(dir.path()).filePath("score.json.unreadable")),
                 qPrintable(messages));
        // The program must have made a file of its own under the old name, not written through a
        // link. writtenCounters also demands the full set of eight, whatever the old file had.
        QVERIFY(QFileInfo(score).isFile() && !QFileInfo(score).isSymLink());
        QCOMPARE(writtenCounters(score), counters);
    } else {
        // exists follows links and is false for a dangling one, so the second test is needed to
        // rule out a link that was moved aside.
        QVERIFY(!QFileInfo::exists(aside) && !QFileInfo(aside).isSymLink());
    }
    // Even without an answer given, the child leaves a proper file with eight zeros in place of
    // the empty one.
    if (kind == "file" && content.isEmpty()) {
        QCOMPARE(writtenCounters(score), counters);
    }
    // Both messages are expected, since neither the read at the start nor the later save may get
    // through to such an entry.
    if (kind == "fifo" || kind == "folder") {
        QVERIFY2(messages.contains("Couldn't open file for reading.") &&
                     messages.contains("Couldn't open file for writing."),
                 qPrintable(messages));
    }
}

// Something that is not a file under each of the other names the program uses: nothing is
// ever opened there, so nothing waits (a FIFO would hold an open for ever), and the window
// names the entry.
void TestScoreStart::entriesThatAreNotFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    // The lock file, the history database and the three companion names SQLite uses beside a
    // database, each tried with four kinds of entry, make 20 rows.
    for (const char *name :
         {"score.json.lock", "pelomar-history.sqlite", "pelomar-history.sqlite-journal",
          "pelomar-history.sqlite-wal", "pelomar-history.sqlite-shm"}) {
        for (const char *kind : {"FIFO", "folder", "dangling link", "device"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 as a %2").arg(name, kind)))
                << QString::fromLatin1(name) << QString::fromLatin1(kind);
        }
    }
}

void TestScoreStart::entriesThatAreNotFiles() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    const QByteArray encoded = QFile::encodeName(path);
    if (kind == "FIFO") {
        QCOMPARE(mkfifo(encoded.constData(), 0644), 0);
    } else if (kind == "folder") {
        QVERIFY(QDir(dir.path()).mkdir(name));
    } else if (kind == "dangling link") {
        QVERIFY(QFile::link(dir.filePath("gone/nothing"), path));
    } else if (mknod(encoded.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        // Making a device node usually needs root, so for an ordinary user these rows are skipped
        // and do not fail.
        QSKIP("no device can be made here");
    }
    // Taken before the child runs, without following a link, to be compared with the entry
    // afterwards.
    struct stat before {};
    QCOMPARE(lstat(encoded.constData(), &before), 0);

    // Four answers give the history something to save, and the same 4 comes back in the notice and
    // in the score file.
    ChildProcess program = ChildProcess::ofThisTest({kStartUp, "4"});
    program.setWorkingDirectory(dir.path());
    program.setVariable("QT_QPA_PLATFORM", "offscreen");
    program.setTimeLimit(10000);
    QElapsedTimer took;
    took.start();
    const ChildProcess::Result run = program.run();
    QVERIFY2(run.ending != ChildProcess::Result::Ending::TimedOut, "the program hung");
    QVERIFY2(run.exitedWith(0), qPrintable(run.describe()));
    // A run that ends by itself but takes 5000 ms or more fails too, so a wait at the entry is
    // noticed even when it is not endless.
    QVERIFY2(took.elapsed() < 5000, qPrintable(QString::number(took.elapsed())));
    const QString output = run.outText();
    const int at = output.indexOf("answered ");
    QVERIFY2(at >= 0, qPrintable(output));
    // Only the report after the answers counts here: the earlier notice line was printed before
    // there was an answer waiting.
    const QString notice = output.mid(at);
    // A bad lock file costs only the protection against other windows. The other four names stop
    // the history, where the wrong clicks wait along with the right ones.
    const QString expected =
        name == "score.json.lock"
            ? QStringLiteral("Your scores are saved, but other pelomar windows in this folder "
                             "may overwrite them: score.json.lock is not a file.")
            : QStringLiteral("Your answer history cannot be saved: %1 is not a file. Answers "
                             "waiting to be saved: 4.")
                  .arg(name);
    QVERIFY2(notice.contains(expected), qPrintable(notice));

    // Left as it was; the scores are saved all the same.
    struct stat after {};
    QCOMPARE(lstat(encoded.constData(), &after), 0);
    // The mode includes the type of the entry, and the same inode shows that it was not deleted
    // and made again under the old name.
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
    const CounterList counters = writtenCounters(dir.filePath("score.json"));
    // Checked first because writtenCounters may return an empty list, on which at(0) would be out
    // of range.
    QCOMPARE(counters.size(), 8);
    // Wrong and right answers both count as tried, so two of each at difficulty 0 give 4.
    QCOMPARE(counters.at(0), 4);
}

int main(int argc, char **argv) {
    // This has to come before any application object is made: a process may have only one, and the
    // child needs a QGuiApplication where the test run makes do with a QCoreApplication.
    if (argc >= 2 && qstrcmp(argv[1], kStartUp) == 0) {
        return startUpAndReport(argc, argv);
    }
    QCoreApplication application(argc, argv);
    TestScoreStart test;
    // qExec returns the number of failed tests, so the process ends with 0 only when none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scorestart.moc"
