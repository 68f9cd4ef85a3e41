// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Session.h"
#include "model/Equation.h"
#include "model/Operator.h"
#include "model/Variable.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QLoggingCategory>
#include <QProcess>
#include <QQuickWindow>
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

// The counters a learner has already earned, so that a start reads a sound score file.
const char *const kSavedScores =
    "{\"triedSteps0\": \"3\", \"successfulSteps0\": \"2\", \"triedSteps1\": \"0\",\n"
    " \"successfulSteps1\": \"0\", \"triedSteps2\": \"0\", \"successfulSteps2\": \"0\"}\n";

Run runProgram(const QStringList &arguments, const QProcessEnvironment &environment,
               bool withScores = false) {
    ScopedWorkingDir dir;
    if (withScores) {
        QFile file(dir.filePath(QStringLiteral("score.json")));
        if (!file.open(QIODevice::WriteOnly) || file.write(kSavedScores) < 0) {
            return {};
        }
    }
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

class TestProgram : public QObject {
    Q_OBJECT
private slots:
    void textOnlyRequests_data();
    void textOnlyRequests();
    void helpAndVersionNeedNoDisplay();
    void toolkitOptionsReachTheToolkit();
    void startPrintsNothing_data();
    void startPrintsNothing();
    void stepNotesAreOffByDefault();
    void aboutNamesVersionAndLicence_data();
    void aboutNamesVersionAndLicence();
    void cleanup() { QLocale::setDefault(QLocale::c()); }
};

void TestProgram::textOnlyRequests_data() {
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

void TestProgram::textOnlyRequests() {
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

void TestProgram::helpAndVersionNeedNoDisplay() {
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

void TestProgram::toolkitOptionsReachTheToolkit() {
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

void TestProgram::startPrintsNothing_data() {
    QTest::addColumn<bool>("firstStart");
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QString>("expected");
    const QString shown = QStringLiteral("window shown, left to right\n");
    // The C locale has no catalogue, so the start notes that none was loaded.
    const QString note = QStringLiteral(
        "pelomar.startup: cannot load translator C check content of translations.qrc\n");
    QTest::newRow("default") << false << QString() << shown;
    QTest::newRow("first start, no score file") << true << QString() << shown;
    QTest::newRow("warnings only") << false << "*.warning=true" << shown;
    QTest::newRow("all notes") << false << "pelomar.*.debug=true" << note + shown;
    QTest::newRow("start-up notes") << false << "pelomar.startup.debug=true" << note + shown;
    QTest::newRow("other notes") << false << "pelomar.steps.debug=true" << shown;
}

void TestProgram::startPrintsNothing() {
    QFETCH(bool, firstStart);
    QFETCH(QString, rules);
    QFETCH(QString, expected);
    const QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    if (!rules.isEmpty()) {
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), rules);
    }
    const Run run = runProgram({}, environment, !firstStart);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, expected);
    QCOMPARE(run.out, QString());
}

namespace {
QStringList notes;
void collectNote(QtMsgType, const QMessageLogContext &context, const QString &text) {
    notes.append(QString::fromLatin1(context.category) + QStringLiteral(": ") + text);
}
} // namespace

void TestProgram::stepNotesAreOffByDefault() {
    // x only in an exponent: no correct step exists, and solving says why.
    const auto x = QSharedPointer<Variable>::create(QStringLiteral("x"));
    const auto a = QSharedPointer<Variable>::create(QStringLiteral("a"));
    const auto b = QSharedPointer<Variable>::create(QStringLiteral("b"));
    const Equation task(Equation::RelationType::EQUAL,
                        QSharedPointer<Operator>::create(OperatorType::SQU, a, x), b);

    notes.clear();
    const QtMessageHandler previous = qInstallMessageHandler(&collectNote);
    QVERIFY(task.clone()->solve(x).isNull());
    QLoggingCategory::setFilterRules(QStringLiteral("pelomar.steps.debug=true"));
    QVERIFY(task.clone()->solve(x).isNull());
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous);
    QCOMPARE(notes, QStringList{"pelomar.steps: solveSquOrSqt returns false"});
}

void TestProgram::aboutNamesVersionAndLicence_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("licence");
    QTest::newRow("English") << "en_GB"
                             << "under the GNU General Public License, version 3 or";
    QTest::newRow("German") << "de_DE"
                            << "der GNU General Public License, Version 3 oder";
    QTest::newRow("Italian") << "it_IT"
                             << "GNU General Public License, versione 3 o";
}

void TestProgram::aboutNamesVersionAndLicence() {
    QFETCH(QString, locale);
    QFETCH(QString, licence);
    ScopedWorkingDir dir;
    QLocale::setDefault(QLocale(locale));
    MessageCapture messages;
    Session session;
    QVERIFY(session.hasWindow());
    QObject *about = session.window()->findChild<QObject *>(QStringLiteral("aboutDialog"));
    QVERIFY(about);
    // The About text is made when the dialog first opens.
    QVERIFY(QMetaObject::invokeMethod(about, "open"));
    QObject *text = about->findChild<QObject *>(QStringLiteral("aboutLicenceText"));
    QVERIFY(text);
    const QString shown = text->property("text").toString();
    QVERIFY2(shown.contains(QStringLiteral("pelomar " PELOMAR_PROJECT_VERSION " ")),
             qPrintable(shown));
    QVERIFY2(shown.contains(licence), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("https://www.gnu.org/licenses/gpl-3.0.html")),
             qPrintable(shown));
    for (const QString &line : messages.lines()) {
        QVERIFY2(!line.contains(QStringLiteral("qrc:/")), qPrintable(line));
    }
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
    TestProgram test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_program.moc"
