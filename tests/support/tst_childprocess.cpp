// SPDX-License-Identifier: GPL-3.0-or-later
// The runner of child processes: how each kind of end is told, what a child inherits, and that
// no child stalls on a full pipe, its own or another's. The children are this executable in
// the modes at the bottom.
#include "ChildProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// child() puts this word first and main() looks for it, which is how one executable acts as both
// the test and its children.
const char *const kChild = "--child";
constexpr int kFlood = 1 << 20; // well beyond what a pipe holds

// child({"exit", "3"}) starts this program with --child exit 3, and childMain() then receives exit
// and 3.
ChildProcess child(const QStringList &mode) {
    return ChildProcess::ofThisTest(QStringList{QString::fromLatin1(kChild)} + mode);
}

// Restores a variable of this process when the test ends.
class ScopedVariable {
public:
    // The members read the old state before the body sets the new value. Only the pointer to the
    // name is kept, so the name must outlive the object, as a literal does.
    ScopedVariable(const char *name, const QByteArray &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_previous(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedVariable() {
        // qgetenv() gives an empty array both for an unset and for an empty variable; m_had tells
        // them apart, so an unset one is removed again.
        if (m_had)
            qputenv(m_name, m_previous);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_previous;
};
} // namespace

// QtTest's data tables can hold the enum only once it is known as a metatype.
Q_DECLARE_METATYPE(ChildProcess::Result::Ending)

class TestChildProcess : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls a _data function before the test of the same name and then runs the test once
    // for each row.
    void endings_data();
    void endings();
    void environmentIsCleanAndSet_data();
    void environmentIsCleanAndSet();
    void inputAndBothOutputsWhole();
    void otherChildrenAreReadMeanwhile();
    void linesThenKill();
    void aChildLeftRunningEndsWithItsOwner();
};

// The rows fix the result's conventions: exitCode is -1 unless the child exited by itself, and
// signal is 0 unless a signal ended it.
void TestChildProcess::endings_data() {
    QTest::addColumn<QStringList>("mode");
    QTest::addColumn<QString>("program"); // empty: this test
    QTest::addColumn<int>("timeLimitMs");
    QTest::addColumn<ChildProcess::Result::Ending>("ending");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("described");
    using Ending = ChildProcess::Result::Ending;
    QTest::newRow("exit code") << QStringList{"exit", "3"} << QString() << 60000 << Ending::Exited
                               << 3 << 0 << "exited with 3";
    // 255 is the highest exit code and, read as a signed byte, would be -1, the value for "no exit
    // code".
    QTest::newRow("exit code 255") << QStringList{"exit", "255"} << QString() << 60000
                                   << Ending::Exited << 255 << 0 << "exited with 255";
    QTest::newRow("signal") << QStringList{"signal"} << QString() << 60000 << Ending::Signalled
                            << -1 << int(SIGUSR1) << QStringLiteral("signal %1").arg(SIGUSR1);
    // The child is ended with SIGKILL, yet the ending must read TimedOut and signalled() must be
    // false: the limit is told apart from a signal of other origin.
    QTest::newRow("time limit") << QStringList{"hang"} << QString() << 300 << Ending::TimedOut << -1
                                << int(SIGKILL) << "still running after 0.3 s";
    // Here the program column is filled, so endings() runs that path instead of this executable.
    QTest::newRow("no such program") << QStringList() << "/nonexistent/pelomar-child" << 60000
                                     << Ending::NotStarted << -1 << 0 << "could not be started";
}

void TestChildProcess::endings() {
    QFETCH(QStringList, mode);
    QFETCH(QString, program);
    QFETCH(int, timeLimitMs);
    QFETCH(ChildProcess::Result::Ending, ending);
    QFETCH(int, exitCode);
    QFETCH(int, signal);
    QFETCH(QString, described);
    ChildProcess process = program.isEmpty() ? child(mode) : ChildProcess(program);
    process.setTimeLimit(timeLimitMs);
    const ChildProcess::Result result = process.run();
    // Checked first and with describe() as the message, so a wrong ending explains itself before
    // the numbers are compared.
    QVERIFY2(result.ending == ending, qPrintable(result.describe()));
    QCOMPARE(result.exitCode, exitCode);
    QCOMPARE(result.signal, signal);
    QVERIFY2(result.describe().contains(described), qPrintable(result.describe()));
    // No row ends with code 0, so this must be false throughout.
    QCOMPARE(result.exitedWith(0), false);
    QCOMPARE(result.signalled(), ending == ChildProcess::Result::Ending::Signalled);
}

// Without root the second row expects the same as the first, since there is no user to change
// from.
void TestChildProcess::environmentIsCleanAndSet_data() {
    QTest::addColumn<bool>("asNobody");
    QTest::newRow("this user") << false;
    QTest::newRow("nobody, when root") << true;
}

void TestChildProcess::environmentIsCleanAndSet() {
    QFETCH(bool, asNobody);
    // Each variable tests one rule: the first two must not reach the child, LC_ALL must be
    // replaced and DISPLAY must be passed on. They are set before the child is made and restored
    // when the function returns.
    const ScopedVariable leak("PELOMAR_CHILDPROCESS_LEAK", "1");
    const ScopedVariable scale("QT_SCALE_FACTOR", "3");
    const ScopedVariable locale("LC_ALL", "de_DE.UTF-8");
    const ScopedVariable display("DISPLAY", ":77");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // nobody has to enter it
    QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                     QFile::ExeOwner | QFile::ReadOther |
                                                     QFile::ExeOther));

    ChildProcess process = child({"environment"});
    process.setWorkingDirectory(folder.path());
    process.setVariable("PELOMAR_SET", "yes");
    process.removeVariable("HOME");
    if (asNobody)
        process.runAsNobodyWhenRoot();
    const ChildProcess::Result result = process.run();
    QVERIFY2(result.exitedWith(0), qPrintable(result.describe()));
    // childMain() prints the working folder, then the line on the runtime folder, then the
    // environment. The two takeFirst() calls rely on that order and leave only variables in the
    // list.
    QStringList lines = result.outText().split('\n', Qt::SkipEmptyParts);
    QVERIFY(lines.size() >= 2);
    const QString where = lines.takeFirst();
    const QString runtime = lines.takeFirst();
    // The child reports the resolved path, so the expected one is resolved too, in case the
    // temporary folder lies behind a symbolic link.
    QCOMPARE(where, QFileInfo(folder.path()).canonicalFilePath());
    // The user changes only when it was asked for and the test runs as root.
    const bool dropped = asNobody && geteuid() == 0;
    QCOMPARE(runtime,
             QStringLiteral("runtime folder private to %1").arg(dropped ? 65534 : int(geteuid())));

    QStringList names;
    for (const QString &line : lines)
        names << line.section('=', 0, 0);
    // Comparing the whole filtered list also finds a variable that is passed twice.
    QCOMPARE(lines.filter(QRegularExpression("^LC_ALL=")), QStringList{"LC_ALL=C.UTF-8"});
    QCOMPARE(lines.filter(QRegularExpression("^LANG=")), QStringList{"LANG=C.UTF-8"});
    QCOMPARE(lines.filter(QRegularExpression("^PELOMAR_SET=")), QStringList{"PELOMAR_SET=yes"});
    QCOMPARE(lines.filter(QRegularExpression("^DISPLAY=")), QStringList{"DISPLAY=:77"});
    QVERIFY(!names.contains("PELOMAR_CHILDPROCESS_LEAK"));
    QVERIFY(!names.contains("QT_SCALE_FACTOR"));
    QVERIFY(!names.contains("HOME"));
    // Nothing beyond the short list that is passed on, and what the child was given.
    const QStringList allowed{
        "PATH",         "TMPDIR",          "LD_LIBRARY_PATH", "ASAN_OPTIONS",    "UBSAN_OPTIONS",
        "LSAN_OPTIONS", "DISPLAY",         "XAUTHORITY",      "QT_QPA_PLATFORM", "LC_ALL",
        "LANG",         "XDG_RUNTIME_DIR", "PELOMAR_SET"};
    // This catches variables that the checks by name do not think of; a newly inherited one has to
    // be added to the list.
    for (const QString &name : names)
        QVERIFY2(allowed.contains(name), qPrintable(name));
}

// Input and output both exceed what a pipe holds, usually 64 KiB on Linux. The runner has to feed
// stdin and read stdout and stderr by turns; doing one after the other would leave both sides
// waiting.
void TestChildProcess::inputAndBothOutputsWhole() {
    QByteArray input;
    for (int i = 0; input.size() < 300000; ++i)
        input += "line " + QByteArray::number(i) + '\n';
    ChildProcess process = child({"echo"});
    process.setInput(input);
    const ChildProcess::Result result = process.run();
    // The text is cut to 200 characters to keep a failure message readable with this much output
    // about.
    QVERIFY2(result.exitedWith(0), qPrintable(result.describe().left(200)));
    QVERIFY(result.out == input);
    QCOMPARE(result.err, QByteArray(kFlood, 'e'));
}

// Waiting for one child must not leave another blocked on output nobody reads: here the one
// waited for ends only once the other has written all of its output.
void TestChildProcess::otherChildrenAreReadMeanwhile() {
    QTemporaryDir folder;
    const QString mark = folder.filePath("flooded");
    ChildProcess flooder = child({"flood", mark});
    // The waiter looks for the mark that the flooder makes after its last byte. If finish() read
    // only the waiter's pipes, the flooder would block on its full stderr, the mark would not
    // appear and the waiter would fail.
    ChildProcess waiter = child({"wait-for", mark});
    waiter.setTimeLimit(20000);
    QVERIFY(flooder.start());
    QVERIFY(waiter.start());
    const ChildProcess::Result waited = waiter.finish();
    QVERIFY2(waited.exitedWith(0), qPrintable(waited.describe()));
    const ChildProcess::Result flooded = flooder.finish();
    QVERIFY2(flooded.exitedWith(0), qPrintable(flooded.describe().left(200)));
    // What was read while waiting for the other child must be kept for its owner, in full.
    QCOMPARE(flooded.err.size(), kFlood);
}

void TestChildProcess::linesThenKill() {
    ChildProcess process = child({"ready"});
    QVERIFY(process.start());
    // Once the line is there, the child is known to run in its endless wait, so the kill below
    // meets a live process.
    QVERIFY(process.waitForLines(1, 10000));
    QVERIFY(process.output().startsWith("ready "));
    // It writes no second line, so the wait ends at its limit, saying so.
    QVERIFY(!process.waitForLines(2, 200));
    process.kill();
    const ChildProcess::Result result = process.finish();
    QVERIFY2(result.signalled(), qPrintable(result.describe()));
    QCOMPARE(result.signal, int(SIGKILL));
    // Lines already taken by waitForLines() must still be in the final result, and only once.
    QVERIFY(result.out.startsWith("ready "));
    QCOMPARE(result.out.count('\n'), 1);
}

void TestChildProcess::aChildLeftRunningEndsWithItsOwner() {
    pid_t pid = 0;
    {
        // The inner block ends the object's life without finish() or kill(), so only its
        // destructor can end the child.
        ChildProcess process = child({"ready"});
        QVERIFY(process.start());
        QVERIFY(process.waitForLines(1, 10000));
        // From "ready 1234" the second word gives 1234. A missing word gives 0, which the next
        // check rejects; kill() with 0 would address this test's own process group.
        pid = pid_t(process.output().trimmed().split(' ').value(1).toInt());
        QVERIFY(pid > 0);
        // Signal 0 delivers nothing and only asks whether the process exists.
        QCOMPARE(::kill(pid, 0), 0);
    }
    // Ended and reaped: no such process any more.
    QCOMPARE(::kill(pid, 0), -1);
    // A child that has ended but was not waited for still counts as existing, so ESRCH proves both
    // steps.
    QCOMPARE(errno, ESRCH);
}

namespace {
// Runs in the child. Each failure has its own exit code, so the parent's message shows which step
// went wrong; 99 means an unknown mode.
int childMain(const QStringList &mode) {
    const QString what = mode.value(0);
    if (what == "exit")
        return mode.value(1).toInt();
    if (what == "signal") {
        ::kill(getpid(), SIGUSR1);
        // SIGUSR1 ends the process by default. If it were ignored or blocked, this 0 would make
        // the parent's row fail.
        return 0;
    }
    if (what == "hang" || what == "ready") {
        if (what == "ready") {
            std::printf("ready %d\n", int(getpid()));
            // Output to a pipe is held back until the buffer fills or the program exits, and this
            // one never exits by itself; without the flush the parent would wait for the line in
            // vain.
            std::fflush(stdout);
        }
        // pause() returns after a handled signal, hence the loop.
        for (;;)
            pause();
    }
    if (what == "environment") {
        std::printf("%s\n", qPrintable(QDir::currentPath()));
        struct stat runtime {};
        const QByteArray path = qgetenv("XDG_RUNTIME_DIR");
        // All must hold: it is a folder, its mode is exactly 0700 and it belongs to the current
        // user. An unset variable gives an empty path, for which stat() fails.
        const bool ownPrivate = stat(path.constData(), &runtime) == 0 && S_ISDIR(runtime.st_mode) &&
                                (runtime.st_mode & 0777) == 0700 && runtime.st_uid == geteuid();
        std::printf("runtime folder %s %d\n", ownPrivate ? "private to" : "not private to",
                    int(geteuid()));
        for (char **variable = environ; *variable; ++variable)
            std::printf("%s\n", *variable);
        return 0;
    }
    if (what == "echo" || what == "flood") {
        if (what == "echo") {
            QFile in;
            QFile out;
            if (!in.open(stdin, QIODevice::ReadOnly) || !out.open(stdout, QIODevice::WriteOnly))
                return 2;
            // The input is read to its end before anything is written, so the parent must close
            // the child's stdin for this to go on.
            out.write(in.readAll());
        }
        const QByteArray flood(kFlood, 'e');
        if (std::fwrite(flood.constData(), 1, size_t(flood.size()), stderr) != size_t(kFlood))
            return 3;
        // The bytes have to be out before the mark is made, since otherChildrenAreReadMeanwhile()
        // takes the mark as proof of that.
        std::fflush(stderr);
        if (what == "flood") {
            QFile mark(mode.value(1));
            return mark.open(QIODevice::WriteOnly) ? 0 : 4;
        }
        return 0;
    }
    if (what == "wait-for") {
        // 2000 looks with 10 ms between them make at least 20 s, about the limit that the test
        // sets for this child.
        for (int i = 0; i < 2000; ++i) {
            if (QFile::exists(mode.value(1)))
                return 0;
            QThread::msleep(10);
        }
        return 1;
    }
    return 99;
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    // Decided before QtTest sees the arguments, as it would reject --child. mid(2) drops the
    // program's name and that word.
    if (argc >= 2 && qstrcmp(argv[1], kChild) == 0)
        return childMain(QCoreApplication::arguments().mid(2));
    TestChildProcess test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_childprocess.moc"
