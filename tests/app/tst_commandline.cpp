// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Session.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <cstdio>

namespace {
// With this variable set the test executable runs the whole program instead of the tests,
// so each case starts it as a learner would, with a command line of its own.
const char *const kRunProgramEnv = "PELOMAR_TEST_RUN_PROGRAM";

struct Run {
    int exitCode = -100;
    QString out;
    QString err;
};

Run runProgram(const QStringList &arguments, const QProcessEnvironment &environment) {
    ScopedWorkingDir dir;
    QProcess process;
    QProcessEnvironment env = environment;
    env.insert(QString::fromLatin1(kRunProgramEnv), QStringLiteral("1"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(dir.path());
    process.start(QCoreApplication::applicationFilePath(), arguments);
    Run run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    if (process.exitStatus() == QProcess::NormalExit) {
        run.exitCode = process.exitCode();
    }
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}
} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void textOnlyRequests_data();
    void textOnlyRequests();
    void helpAndVersionNeedNoDisplay();
    void toolkitOptionsReachTheToolkit();
};

void TestCommandLine::textOnlyRequests_data() {
    const QString version = QStringLiteral("pelomar " PELOMAR_PROJECT_VERSION "\n");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("outContains");
    QTest::addColumn<QStringList>("errContains");
    const QStringList helpLines = {QStringLiteral("equations"), QStringLiteral("score.json"),
                                   QStringLiteral("folder pelomar is started from"),
                                   QStringLiteral("--help"), QStringLiteral("--version")};
    QTest::newRow("--help") << QStringList{"--help"} << 0 << helpLines << QStringList();
    QTest::newRow("-h") << QStringList{"-h"} << 0 << helpLines << QStringList();
    QTest::newRow("--version") << QStringList{"--version"} << 0 << QStringList{version}
                               << QStringList();
    QTest::newRow("-v") << QStringList{"-v"} << 0 << QStringList{version} << QStringList();
    QTest::newRow("unknown long option") << QStringList{"--difficulty=hard"} << 2 << QStringList()
                                         << QStringList{"Unknown option 'difficulty'", "--help"};
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << 2 << QStringList() << QStringList{"Unknown option 'x'"};
    QTest::newRow("unknown beside help") << QStringList{"--help", "--bogus"} << 2 << QStringList()
                                         << QStringList{"Unknown option 'bogus'"};
    QTest::newRow("argument") << QStringList{"score.json"} << 2 << QStringList()
                              << QStringList{"takes no arguments", "'score.json'"};
}

void TestCommandLine::textOnlyRequests() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, outContains);
    QFETCH(QStringList, errContains);
    const Run run = runProgram(arguments, QProcessEnvironment::systemEnvironment());
    QCOMPARE(run.exitCode, exitCode);
    for (const QString &part : outContains) {
        QVERIFY2(run.out.contains(part), qPrintable(part + " not in:\n" + run.out));
    }
    for (const QString &part : errContains) {
        QVERIFY2(run.err.contains(part), qPrintable(part + " not in:\n" + run.err));
    }
    // An error goes to standard error only; help and version print nothing else. No window
    // was opened, so no task was started and no score file was read.
    if (exitCode != 0) {
        QVERIFY2(run.out.isEmpty(), qPrintable(run.out));
    }
    QVERIFY2(!run.err.contains("window shown"), qPrintable(run.err));
}

void TestCommandLine::helpAndVersionNeedNoDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    for (const char *option : {"--help", "--version"}) {
        const Run run = runProgram({QString::fromLatin1(option)}, environment);
        QVERIFY2(run.exitCode == 0, qPrintable(QString::fromLatin1(option) + ": " + run.err));
        QVERIFY(!run.out.isEmpty());
    }
}

void TestCommandLine::toolkitOptionsReachTheToolkit() {
    // -reverse lays the window out right to left; the program must neither reject it nor
    // see it. The run reports the layout direction once its window is up and then quits.
    const Run reversed =
        runProgram({QStringLiteral("-reverse")}, QProcessEnvironment::systemEnvironment());
    QCOMPARE(reversed.exitCode, 0);
    QVERIFY2(reversed.err.contains("window shown, right to left"), qPrintable(reversed.err));

    const Run plain = runProgram({}, QProcessEnvironment::systemEnvironment());
    QCOMPARE(plain.exitCode, 0);
    QVERIFY2(plain.err.contains("window shown, left to right"), qPrintable(plain.err));

    // A toolkit option with a value, beside one of the program's own.
    const Run platform = runProgram(
        {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--version")},
        QProcessEnvironment::systemEnvironment());
    QCOMPARE(platform.exitCode, 0);
    QCOMPARE(platform.out, QStringLiteral("pelomar " PELOMAR_PROJECT_VERSION "\n"));
}

namespace {
// In the program run: once the event loop is running with a window, say so and quit.
void reportWindowAndQuit() {
    if (!qEnvironmentVariableIsSet(kRunProgramEnv)) {
        return;
    }
    QTimer::singleShot(0, qApp, [] {
        const bool shown = !QGuiApplication::topLevelWindows().isEmpty();
        std::fprintf(stderr, "%s\n",
                     !shown                             ? "no window"
                     : QGuiApplication::isRightToLeft() ? "window shown, right to left"
                                                        : "window shown, left to right");
        QCoreApplication::quit();
    });
}
} // namespace
Q_COREAPP_STARTUP_FUNCTION(reportWindowAndQuit)

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsSet(kRunProgramEnv)) {
        return runPelomar(argc, argv, QUrl(QStringLiteral("qrc:/main.qml")));
    }
    QGuiApplication application(argc, argv);
    TestCommandLine test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_commandline.moc"
