// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/FileReplace.h"
#include "record/ScoreFile.h"
#include "record/ScoreStore.h"

#include "TestSupport.h"

#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

using Counters = QHash<int, int>;
// The alias also keeps the comma of QHash<int, int> out of the macro, where the preprocessor would
// take it for two arguments. Both declarations let the types stand as columns of the data tables
// below.
Q_DECLARE_METATYPE(Counters)
Q_DECLARE_METATYPE(ScoreFile::Reading)

namespace {
// FileReplace::replace on a path: through the folder it is in, held open for the call.
bool replaceFile(const QString &path, const QByteArray &content) {
    const QFileInfo info(path);
    // O_PATH gives a descriptor that only names the folder, so no read permission on the folder is
    // needed. O_DIRECTORY makes the open fail on anything that is not a folder.
    const int folder = ::open(QFile::encodeName(info.absolutePath()).constData(),
                              O_PATH | O_DIRECTORY | O_CLOEXEC);
    // When the open failed, the short circuit keeps the -1 from being handed on as a folder, and
    // the caller sees a failed write.
    const bool replaced = folder >= 0 && FileReplace::replace(folder, info.fileName(), content);
    if (folder >= 0) {
        ::close(folder);
    }
    return replaced;
}

// The file is complete and holds exactly these counters.
void readsBack(const QString &path, const Counters &tried, const Counters &successful) {
    // A failed check returns from this helper only, not from the test that called it, which is why
    // the callers wrap the call in CHECKED.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    Counters readTried;
    Counters readSuccessful;
    QCOMPARE(ScoreFile::parse(file.readAll(), readTried, readSuccessful),
             ScoreFile::Reading::Complete);
    // QHash equality compares keys as well as values, so the expected counters must name the
    // difficulties that stand at 0 too.
    QCOMPARE(readTried, tried);
    QCOMPARE(readSuccessful, successful);
}
} // namespace

class TestScoreFile : public QObject {
    Q_OBJECT
private slots:
    void parseCases_data();
    void parseCases();
    void serializedLayoutIsIndentedWithSortedKeys();
    void savedCountersReadBack();
    void olderProgramBetweenSavesKeepsTheExpertCounters();
    void temporariesOfKilledSavesAreRemoved();
    void sumsSaturate_data();
    void sumsSaturate();
    void readOnlyFolder_data();
    void readOnlyFolder();
};

// Each row gives the bytes of a file, the verdict parse must return and the two sets of counters
// it must leave behind, also when the verdict is Damaged or Unparsable.
void TestScoreFile::parseCases_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<ScoreFile::Reading>("reading");
    QTest::addColumn<Counters>("tried");
    QTest::addColumn<Counters>("successful");

    const auto complete = ScoreFile::Reading::Complete;
    const auto older = ScoreFile::Reading::WithoutExpert;
    const auto damaged = ScoreFile::Reading::Damaged;
    const auto unparsable = ScoreFile::Reading::Unparsable;
    const Counters zeros{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    // The 0 for key 3 is what a file without Expert counters must give: the key is present, not
    // left out.
    const Counters allTried{{0, 7}, {1, 4}, {2, 2}, {3, 0}};
    const Counters allSuccessful{{0, 5}, {1, 3}, {2, 1}, {3, 0}};
    // A file as the program wrote it before Expert existed: six members.
    const QByteArray six = R"({"triedSteps0":"7","successfulSteps0":"5","triedSteps1":"4",
        "successfulSteps1":"3","triedSteps2":"2","successfulSteps2":"1"})";
    QTest::newRow("all eight") << QByteArray(R"({"triedSteps0":"7","successfulSteps0":"5",
        "triedSteps1":"4","successfulSteps1":"3","triedSteps2":"2","successfulSteps2":"1",
        "triedSteps3":"12","successfulSteps3":"9"})")
                               << complete << Counters{{0, 7}, {1, 4}, {2, 2}, {3, 12}}
                               << Counters{{0, 5}, {1, 3}, {2, 1}, {3, 9}};
    QTest::newRow("six, from before Expert") << six << older << allTried << allSuccessful;
    // Neither the order of the members nor an unknown one such as "x" makes a file damaged.
    QTest::newRow("any order, extra member")
        << QByteArray(R"({"x":1,"successfulSteps2":"1","triedSteps2":"2","successfulSteps1":"3",
            "triedSteps1":"4","successfulSteps0":"5","triedSteps0":"7"})")
        << older << allTried << allSuccessful;
    // Numbers and strings may be mixed in one file. 4.0 is accepted as 4 because it has no
    // fraction, while 2.5 in a later row is not a counter.
    QTest::newRow("JSON integers, as a hand-edited file has them")
        << QByteArray(R"({"triedSteps0":7,"successfulSteps0":5,"triedSteps1":4.0,
            "successfulSteps1":"3","triedSteps2":2,"successfulSteps2":1,"triedSteps3":0,
            "successfulSteps3":"0"})")
        << complete << allTried << allSuccessful;
    // 2147483647 is the largest int and is valid as a string and as a number; one more is invalid,
    // as the next row shows. Leading zeros do no harm: "007" reads as 7.
    QTest::newRow("the largest count")
        << QByteArray(R"({"triedSteps0":"2147483647","successfulSteps0":2147483647,
            "triedSteps1":"0","successfulSteps1":"0","triedSteps2":"007","successfulSteps2":"1",
            "triedSteps3":"2147483647","successfulSteps3":"1"})")
        << complete << Counters{{0, 2147483647}, {1, 0}, {2, 7}, {3, 2147483647}}
        << Counters{{0, 2147483647}, {1, 0}, {2, 1}, {3, 1}};
    // Each invalid counter reads as 0; every valid one keeps its value.
    QTest::newRow("invalid counters")
        << QByteArray(R"({"triedSteps0":"abc","successfulSteps0":"5","triedSteps1":"-4",
            "successfulSteps1":"2147483648","triedSteps2":2.5,"successfulSteps2":" 1"})")
        << damaged << zeros << Counters{{0, 5}, {1, 0}, {2, 0}, {3, 0}};
    // A valid count wrapped in an array or an object is not dug out: ["4"] and {"v":"3"} both read
    // as 0, while the plain strings beside them keep their values.
    QTest::newRow("wrong types")
        << QByteArray(R"({"triedSteps0":true,"successfulSteps0":null,"triedSteps1":["4"],
            "successfulSteps1":{"v":"3"},"triedSteps2":"2","successfulSteps2":"1"})")
        << damaged << Counters{{0, 0}, {1, 0}, {2, 2}, {3, 0}}
        << Counters{{0, 0}, {1, 0}, {2, 1}, {3, 0}};
    // The older layout is accepted only with its six counters present. With five the verdict is
    // Damaged, and just the missing one becomes 0.
    QTest::newRow("missing successfulSteps2")
        << QByteArray(R"({"triedSteps0":"7","successfulSteps0":"5","triedSteps1":"4",
            "successfulSteps1":"3","triedSteps2":"2"})")
        << damaged << allTried << Counters{{0, 5}, {1, 3}, {2, 0}, {3, 0}};
    // No version writes one Expert counter without the other.
    QTest::newRow("only triedSteps3")
        << six.left(six.size() - 1) + R"(,"triedSteps3":"12"})" << damaged
        << Counters{{0, 7}, {1, 4}, {2, 2}, {3, 12}} << allSuccessful;
    // Cutting the last byte of the six-member text takes off its closing brace, so that more
    // members can be appended. The valid 12 is kept although its partner reads as 0.
    QTest::newRow("an invalid Expert counter")
        << six.left(six.size() - 1) + R"(,"triedSteps3":"12","successfulSteps3":"x"})" << damaged
        << Counters{{0, 7}, {1, 4}, {2, 2}, {3, 12}} << allSuccessful;
    // The six counters are recovered in full, yet the verdict is Damaged and not WithoutExpert, so
    // the caller can tell that the file held something more.
    QTest::newRow("text after the object")
        << six + "\nsaved by hand on Monday" << damaged << allTried << allSuccessful;
    // The explicit length is needed: built from the pointer alone, the byte array would end before
    // the first NUL.
    QTest::newRow("a NUL byte after the object")
        << six + QByteArray("\0\0", 2) << damaged << allTried << allSuccessful;
    // No JSON, but a counter still stands in it.
    QTest::newRow("broken JSON") << QByteArray(R"({"triedSteps0":"7",)") << damaged
                                 << Counters{{0, 7}, {1, 0}, {2, 0}, {3, 0}} << zeros;
    // Names of counters alone are not enough for Damaged. None of 1e4, "12x" and 7.5 is a counter,
    // so nothing can be recovered and the verdict is Unparsable.
    QTest::newRow("broken JSON, numbers that are no counters")
        << QByteArray(R"({"triedSteps0":1e4,"successfulSteps0":"12x","triedSteps1":7.5,)")
        << unparsable << zeros << zeros;
    QTest::newRow("a NUL byte inside")
        << QByteArray(R"({"triedSteps0":")") + QByteArray("\0", 1) + QByteArray(R"("})") << damaged
        << zeros << zeros;
    // This is valid JSON, but without names the numbers belong to no counter.
    QTest::newRow("array at the top") << QByteArray(R"(["7","5"])") << unparsable << zeros << zeros;
    QTest::newRow("empty file") << QByteArray() << unparsable << zeros << zeros;
}

void TestScoreFile::parseCases() {
    QFETCH(QByteArray, content);
    QFETCH(ScoreFile::Reading, reading);
    QFETCH(Counters, tried);
    QFETCH(Counters, successful);

    // The 99s stand for counters left from before. A parse that skipped a key, or returned early
    // on an empty file without resetting the hashes, would leave a 99 behind and fail the
    // comparison.
    Counters readTried{{0, 99}, {1, 99}, {2, 99}, {3, 99}};
    Counters readSuccessful{{0, 99}, {1, 99}, {2, 99}, {3, 99}};
    QCOMPARE(ScoreFile::parse(content, readTried, readSuccessful), reading);
    QCOMPARE(readTried, tried);
    QCOMPARE(readSuccessful, successful);
}

void TestScoreFile::serializedLayoutIsIndentedWithSortedKeys() {
    // Difficulties absent from a hash are written as "0", and a key outside 0 to 3 is dropped: the
    // 99 under key 5 must not appear in the text.
    const QByteArray text =
        ScoreFile::serialize(Counters{{0, 12}, {2, 3}, {5, 99}}, Counters{{0, 10}, {1, 1}});
    // The comparison is byte for byte, so the indent of four spaces, the quotes around the numbers
    // and the final newline are part of the format. Sorting puts the successful counters before
    // the tried ones.
    const QByteArray expected = "{\n"
                                "    \"successfulSteps0\": \"10\",\n"
                                "    \"successfulSteps1\": \"1\",\n"
                                "    \"successfulSteps2\": \"0\",\n"
                                "    \"successfulSteps3\": \"0\",\n"
                                "    \"triedSteps0\": \"12\",\n"
                                "    \"triedSteps1\": \"0\",\n"
                                "    \"triedSteps2\": \"3\",\n"
                                "    \"triedSteps3\": \"0\"\n"
                                "}\n";
    QCOMPARE(text, expected);
}

void TestScoreFile::savedCountersReadBack() {
    ScopedWorkingDir dir;
    // The values cover a zero and the largest int, so a loss on the way through the disk at either
    // end of the range would show.
    const Counters tried{{0, 31}, {1, 0}, {2, 2147483647}, {3, 40}};
    const Counters successful{{0, 17}, {1, 0}, {2, 99999}, {3, 38}};
    QVERIFY(replaceFile(dir.filePath("score.json"), ScoreFile::serialize(tried, successful)));

    CHECKED(readsBack(dir.filePath("score.json"), tried, successful));
}

// A pelomar from before Expert in the same folder rewrites the file with its six counters;
// the Expert counters this window saved are not lost with the next save.
void TestScoreFile::olderProgramBetweenSavesKeepsTheExpertCounters() {
    ScopedWorkingDir dir;
    const QString path = dir.filePath("score.json");
    // The store is given no path: it has to find score.json in the folder that dir stands for, the
    // same file that replaceFile rewrites below.
    ScoreStore store;
    Counters tried{{0, 1}, {1, 0}, {2, 0}, {3, 20}};
    Counters successful{{0, 1}, {1, 0}, {2, 0}, {3, 15}};
    QVERIFY(store.save(tried, successful));

    // The older program answered one more step at Easy.
    QVERIFY(replaceFile(path, R"({"triedSteps0":"2","successfulSteps0":"1","triedSteps1":"0",
        "successfulSteps1":"0","triedSteps2":"0","successfulSteps2":"0"})"));
    tried[3] += 2;
    successful[3] += 1;
    QVERIFY(store.save(tried, successful));
    // The save merges and writes the result back into its arguments. At Easy this window added
    // nothing, so the 2 from the file wins over its own 1. The file has no Expert counter, so the
    // 20 saved earlier plus 2 new steps gives 22; counting the absent one as 0 would give 2. The
    // inner parentheses keep the commas of the braces from splitting the macro's arguments.
    QCOMPARE(tried, (Counters{{0, 2}, {1, 0}, {2, 0}, {3, 22}}));
    QCOMPARE(successful, (Counters{{0, 1}, {1, 0}, {2, 0}, {3, 16}}));
    CHECKED(readsBack(path, tried, successful));
}

// A save killed before its rename leaves its temporary file: an old one goes with the next
// run's first save; one a save may still be writing stays.
void TestScoreFile::temporariesOfKilledSavesAreRemoved() {
    ScopedWorkingDir dir;
    // The first two names differ only in their suffix, so age must decide between them. The third
    // has the age of the first, so there the name must decide.
    const QString old = dir.filePath("score.json.new-1x2y3z");
    const QString fresh = dir.filePath("score.json.new-4u5v6w");
    const QString other = dir.filePath("score.json.notes");
    for (const QString &path : {old, fresh, other}) {
        writeFile(path, "{");
    }
    // Another file of the same age beside them is not one of ours.
    for (const QString &path : {old, other}) {
        // Setting the time needs an open file, and ReadWrite opens it without cutting its content.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-120),
                                 QFileDevice::FileModificationTime));
    }
    // The removal happens as part of save, so a new store with one successful save is enough to
    // trigger it.
    ScoreStore store;
    Counters tried{{0, 1}};
    Counters successful{{0, 1}};
    QVERIFY(store.save(tried, successful));
    QVERIFY(!QFile::exists(old));
    QVERIFY(QFile::exists(fresh));
    QVERIFY(QFile::exists(other));
}

void TestScoreFile::sumsSaturate_data() {
    QTest::addColumn<qint64>("a");
    QTest::addColumn<qint64>("b");
    QTest::addColumn<int>("sum");
    QTest::newRow("plain") << qint64(2) << qint64(3) << 5;
    // This sum reaches the limit exactly and must come out unchanged; the next two rows go beyond
    // it and are held there.
    QTest::newRow("at the top") << qint64(2147483646) << qint64(1) << 2147483647;
    QTest::newRow("over the top") << qint64(2147483647) << qint64(1) << 2147483647;
    // The operands are 64-bit: their true sum, 4294967294, would not fit an int and has to be
    // limited before it is narrowed.
    QTest::newRow("far over") << qint64(2147483647) << qint64(2147483647) << 2147483647;
    // The lower bound is 0, not the smallest int: 3 - 5 would be -2, which is no count.
    QTest::newRow("below zero") << qint64(3) << qint64(-5) << 0;
}

void TestScoreFile::sumsSaturate() {
    QFETCH(qint64, a);
    QFETCH(qint64, b);
    QFETCH(int, sum);
    QCOMPARE(ScoreFile::saturatedSum(a, b), sum);
}

namespace {
// Root may write into any folder, so as root the write runs as the unprivileged "nobody".
// True when the write reported success.
bool writeWithoutRoot(const QString &path, const QByteArray &content) {
    // The callback reports in the manner of an exit code, 0 for success, so any other number
    // coming back from asLearner counts as a failed write.
    return asLearner([&] { return replaceFile(path, content) ? 0 : 1; }) == 0;
}

// The substitute text keeps a file that cannot be read from passing for an empty one in a
// comparison.
QByteArray contentOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)");
}
} // namespace

// A folder the learner may not write cannot hold the temporary file: a writable score file
// in it is written in place, a read-only one is left exactly as it was.
void TestScoreFile::readOnlyFolder_data() {
    QTest::addColumn<bool>("fileWritable");
    QTest::newRow("writable file") << true;
    QTest::newRow("read-only file") << false;
}

void TestScoreFile::readOnlyFolder() {
    QFETCH(bool, fileWritable);
    ScopedWorkingDir dir;
    const QString path = dir.filePath("score.json");
    const QByteArray previous = ScoreFile::serialize(Counters{{0, 4}}, Counters{{0, 2}});
    // The file has to be put in place while its folder can still be written.
    QVERIFY(replaceFile(path, previous));
    // The owner's bits matter when the test runs as an ordinary user, those of others when the
    // writer is "nobody" because the test runs as root.
    const auto readable = QFileDevice::ReadOwner | QFileDevice::ReadOther;
    QVERIFY(QFile::setPermissions(path, fileWritable ? readable | QFileDevice::WriteOwner |
                                                           QFileDevice::WriteOther
                                                     : readable));
    // Nobody gets the write bit, but the execute bits stay, because without them the file inside
    // could not be reached at all.
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                          QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QVERIFY(QFile::setPermissions(dir.path(), readOnly));
    const QByteArray next = ScoreFile::serialize(Counters{{0, 5}}, Counters{{0, 3}});
    const bool written = writeWithoutRoot(path, next);
    // Write permission comes back before the checks, since a failing check returns at once and the
    // files in a read-only folder could not be deleted.
    QFile::setPermissions(dir.path(), readOnly | QFileDevice::WriteOwner);

    QCOMPARE(written, fileWritable);
    QCOMPARE(contentOf(path), fileWritable ? next : previous);
    // Hidden files are listed too, so a leftover temporary file would be noticed whatever its
    // name.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"score.json"});
}

QTEST_GUILESS_MAIN(TestScoreFile)
#include "tst_scorefile.moc"
