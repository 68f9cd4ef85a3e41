/*
 * Checks how the counters of the score file are turned into JSON, read back and stored on disk. A
 * table of contents goes through ScoreFile::parse(), one fixed text pins the layout made by
 * ScoreFile::serialize(), and a round trip joins both with ScoreFile::write(). Files are written
 * in a ScopedWorkingDir, because ScoreFile::path() follows the current folder. The last case takes
 * away write access to the folder and expects the earlier file to survive unchanged.
 */
#include "app/ScoreFile.h"

#include "TestSupport.h"

#include <QFile>
#include <QFileDevice>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

using Counters = QHash<int, int>;
// Needed to use the type as a test data column. The alias is needed too, since the comma in
// QHash<int, int> would split the macro's argument.
Q_DECLARE_METATYPE(Counters)

class TestScoreFile : public QObject {
    Q_OBJECT
private slots:
    void parseCases_data();
    void parseCases();
    void serializedLayoutIsIndentedWithSortedKeys();
    void savedCountersReadBack();
    void pathFollowsTheWorkingDirectory();
    void failedWriteLeavesThePreviousFileIntact();
};

void TestScoreFile::parseCases_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<Counters>("tried");
    QTest::addColumn<Counters>("successful");

    const QByteArray all = R"({"triedSteps0":"7","successfulSteps0":"5","triedSteps1":"4",
        "successfulSteps1":"3","triedSteps2":"2","successfulSteps2":"1"})";
    QTest::newRow("all six") << all << true << Counters{{0, 7}, {1, 4}, {2, 2}}
                             << Counters{{0, 5}, {1, 3}, {2, 1}};
    QTest::newRow("any order, extra member")
        << QByteArray(R"({"x":1,"successfulSteps2":"1","triedSteps2":"2","successfulSteps1":"3",
            "triedSteps1":"4","successfulSteps0":"5","triedSteps0":"7"})")
        << true << Counters{{0, 7}, {1, 4}, {2, 2}} << Counters{{0, 5}, {1, 3}, {2, 1}};
    // Text that is no number becomes 0 and "-1" is kept as -1; both still count as a successful
    // read.
    QTest::newRow("not a number reads as 0")
        << QByteArray(R"({"triedSteps0":"abc","successfulSteps0":"5","triedSteps1":"4",
            "successfulSteps1":"3","triedSteps2":"2","successfulSteps2":"-1"})")
        << true << Counters{{0, 0}, {1, 4}, {2, 2}} << Counters{{0, 5}, {1, 3}, {2, -1}};
    // Reading stops at the faulty member; what was read before it stays stored.
    QTest::newRow("JSON number")
        << QByteArray(R"({"triedSteps0":"7","successfulSteps0":"5","triedSteps1":5,
            "successfulSteps1":"3","triedSteps2":"2","successfulSteps2":"1"})")
        << false << Counters{{0, 7}} << Counters{{0, 5}};
    // The members are looked up in a fixed order, tried before successful for each number, so the
    // five present ones are stored before the missing last one is noticed.
    QTest::newRow("missing successfulSteps2")
        << QByteArray(R"({"triedSteps0":"7","successfulSteps0":"5","triedSteps1":"4",
            "successfulSteps1":"3","triedSteps2":"2"})")
        << false << Counters{{0, 7}, {1, 4}, {2, 2}} << Counters{{0, 5}, {1, 3}};
    // Nothing is stored, although triedSteps0 stands before the break: the text must be valid JSON
    // as a whole before any member is read.
    QTest::newRow("broken JSON") << QByteArray(R"({"triedSteps0":"7",)") << false << Counters{}
                                 << Counters{};
    QTest::newRow("array at the top")
        << QByteArray(R"(["7","5"])") << false << Counters{} << Counters{};
    QTest::newRow("empty file") << QByteArray() << false << Counters{} << Counters{};
}

void TestScoreFile::parseCases() {
    QFETCH(QByteArray, content);
    QFETCH(bool, ok);
    QFETCH(Counters, tried);
    QFETCH(Counters, successful);

    Counters readTried;
    Counters readSuccessful;
    QCOMPARE(ScoreFile::parse(content, readTried, readSuccessful), ok);
    QCOMPARE(readTried, tried);
    QCOMPARE(readSuccessful, successful);
}

void TestScoreFile::serializedLayoutIsIndentedWithSortedKeys() {
    const QByteArray text =
        ScoreFile::serialize(Counters{{0, 12}, {2, 3}, {5, 99}}, Counters{{0, 10}, {1, 1}});
    // Only keys 0 to 2 are written: 5 is dropped, and the missing successful 2 and tried 1 become
    // "0". The values are strings because parse() rejects JSON numbers.
    const QByteArray expected = "{\n"
                                "    \"successfulSteps0\": \"10\",\n"
                                "    \"successfulSteps1\": \"1\",\n"
                                "    \"successfulSteps2\": \"0\",\n"
                                "    \"triedSteps0\": \"12\",\n"
                                "    \"triedSteps1\": \"0\",\n"
                                "    \"triedSteps2\": \"3\"\n"
                                "}\n";
    QCOMPARE(text, expected);
}

void TestScoreFile::savedCountersReadBack() {
    ScopedWorkingDir dir;
    const Counters tried{{0, 31}, {1, 0}, {2, 123456}};
    const Counters successful{{0, 17}, {1, 0}, {2, 99999}};
    QVERIFY(ScoreFile::write(ScoreFile::path(), ScoreFile::serialize(tried, successful)));

    QFile file(dir.filePath("score.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    Counters readTried;
    Counters readSuccessful;
    QVERIFY(ScoreFile::parse(file.readAll(), readTried, readSuccessful));
    QCOMPARE(readTried, tried);
    QCOMPARE(readSuccessful, successful);
}

void TestScoreFile::pathFollowsTheWorkingDirectory() {
    ScopedWorkingDir first;
    QCOMPARE(ScoreFile::path(), QDir::toNativeSeparators(first.filePath("score.json")));
    {
        ScopedWorkingDir second;
        QCOMPARE(ScoreFile::path(), QDir::toNativeSeparators(second.filePath("score.json")));
    }
    // The inner folder is gone and the first is current again, so path() must work out its result
    // at each call and not keep an earlier one.
    QCOMPARE(ScoreFile::path(), QDir::toNativeSeparators(first.filePath("score.json")));
}

namespace {
// Root may write into any folder, so as root the write runs in a child process that has
// dropped to the unprivileged "nobody" user first. True when the write reported failure.
bool writeFailsWithoutWriteAccess(const QString &path, const QByteArray &content) {
    if (geteuid() != 0) {
        return !ScoreFile::write(path, content);
    }
    const pid_t child = fork();
    if (child == 0) {
        // The group has to go first: once the user is no longer root, the process may not change
        // its group.
        const bool dropped = setgid(65534) == 0 && setuid(65534) == 0;
        // _exit() ends the child here, without running the rest of the test or its cleanup a
        // second time. If dropping the rights fails, the status is 1, so that cannot pass for a
        // refused write.
        _exit(dropped && !ScoreFile::write(path, content) ? 0 : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}
} // namespace

void TestScoreFile::failedWriteLeavesThePreviousFileIntact() {
    ScopedWorkingDir dir;
    const QByteArray previous = ScoreFile::serialize(Counters{{0, 4}}, Counters{{0, 2}});
    QVERIFY(ScoreFile::write(ScoreFile::path(), previous));

    // The file itself stays writable for anyone: only a write in place could succeed.
    QVERIFY(QFile::setPermissions(dir.filePath("score.json"),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ReadOther | QFileDevice::WriteOther));
    // Nobody may create or rename files in the folder, but others may still enter it. Otherwise
    // the "nobody" user would fail for not reaching the path at all.
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                          QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QVERIFY(QFile::setPermissions(dir.path(), readOnly));
    const bool failed = writeFailsWithoutWriteAccess(ScoreFile::path(), "{ \"half\": ");
    // Write access returns before the check, since a failing QVERIFY leaves the function and the
    // folder could then not be cleared.
    QFile::setPermissions(dir.path(), readOnly | QFileDevice::WriteOwner);
    QVERIFY(failed);

    QFile file(dir.filePath("score.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), previous);
    // Hidden files are listed as well, so a temporary file left behind would show up.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"score.json"});
}

QTEST_GUILESS_MAIN(TestScoreFile)
#include "tst_scorefile.moc"
