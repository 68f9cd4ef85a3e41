// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Session.h"
#include "model/Equation.h"
#include "model/Operator.h"
#include "model/Variable.h"

#include "ChildProcess.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QTimer>
#include <QtTest>

#include <cstdio>

namespace {
// With this variable set the test executable runs the whole program instead of the tests,
// so each case starts it as a learner would, with a command line of its own.
const char *const kRunProgramEnv = "PELOMAR_TEST_RUN_PROGRAM";

// The counters a learner has already earned, so that a start reads a sound score file.
const char *const kSavedScores =
    "{\"triedSteps0\": \"3\", \"successfulSteps0\": \"2\", \"triedSteps1\": \"0\",\n"
    " \"successfulSteps1\": \"0\", \"triedSteps2\": \"0\", \"successfulSteps2\": \"0\"}\n";

// This executable as the program, with the given command line.
ChildProcess programRun(const QStringList &arguments) {
    // main() and reportWindowAndQuit() both look for this variable. Without it the child would
    // hand its arguments to QTest::qExec() instead of runPelomar().
    ChildProcess program = ChildProcess::ofThisTest(arguments);
    program.setVariable(QString::fromLatin1(kRunProgramEnv), QStringLiteral("1"));
    return program;
}

// Runs the program in a fresh folder, with a sound score file in it or none.
ChildProcess::Result runInFreshFolder(ChildProcess program, bool withScores = false) {
    // The folder lives until the function returns, so it is still there while the program runs and
    // goes away after it. What a case wants to know about the folder's content must be checked
    // elsewhere, as withoutDisplay() does.
    ScopedWorkingDir dir;
    if (withScores) {
        QFile file(dir.filePath(QStringLiteral("score.json")));
        // The failure is returned inside a Result because QVERIFY cannot be used here: on failure
        // it executes a plain "return;", which does not compile in a function with a return value.
        // On success the QFile closes at the end of this block, so the scores are written out
        // before the program starts.
        if (!file.open(QIODevice::WriteOnly) || file.write(kSavedScores) < 0) {
            ChildProcess::Result none;
            none.startError = QStringLiteral("the score file could not be written first");
            return none;
        }
    }
    program.setWorkingDirectory(dir.path());
    return program.run();
}
} // namespace

// Qt Test calls a slot once for each row that the slot of the same name with _data has added. Most
// cases judge a child process by its exit code and output; stepNotesAreOffByDefault() and
// aboutNamesVersionAndLicence() work inside the test process itself, and for the latter main()
// creates a QGuiApplication.
class TestProgram : public QObject {
    Q_OBJECT
private slots:
    void textOnlyRequests_data();
    void textOnlyRequests();
    void withoutDisplay_data();
    void withoutDisplay();
    void textsInTheLearnersLanguage_data();
    void textsInTheLearnersLanguage();
    void toolkitOptionsReachTheToolkit();
    void startPrintsNothing_data();
    void startPrintsNothing();
    void stepNotesAreOffByDefault();
    void aboutNamesVersionAndLicence_data();
    void aboutNamesVersionAndLicence();
    // Runs after each row, also when a check has ended it early, so a locale set by
    // aboutNamesVersionAndLicence() does not carry over to the next case.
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
    // The message names the option without its dashes and without the value: "--difficulty=hard"
    // is reported as 'difficulty'. The second fragment requires that the error also mentions
    // --help.
    QTest::newRow("unknown long option") << QStringList{"--difficulty=hard"} << 2 << QStringList()
                                         << QStringList{"Unknown option 'difficulty'", "--help"};
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << 2 << QStringList() << QStringList{"Unknown option 'x'"};
    // The unknown option wins over --help. The exit code is 2, and for a code other than 0
    // textOnlyRequests() demands an empty standard output, so the help text must not appear
    // either.
    QTest::newRow("unknown beside help") << QStringList{"--help", "--bogus"} << 2 << QStringList()
                                         << QStringList{"Unknown option 'bogus'"};
    // Even the name of the program's own score file is refused as an argument.
    QTest::newRow("argument") << QStringList{"score.json"} << 2 << QStringList()
                              << QStringList{"takes no arguments", "'score.json'"};
}

void TestProgram::textOnlyRequests() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, outContains);
    QFETCH(QStringList, errContains);
    const ChildProcess::Result run = runInFreshFolder(programRun(arguments));
    QVERIFY2(run.exitedWith(exitCode), qPrintable(run.describe()));
    const QString out = run.outText();
    const QString err = run.errText();
    for (const QString &part : outContains) {
        QVERIFY2(out.contains(part), qPrintable(part + " not in:\n" + out));
    }
    for (const QString &part : errContains) {
        QVERIFY2(err.contains(part), qPrintable(part + " not in:\n" + err));
    }
    // An error goes to standard error only; help and version print nothing else. No window
    // was opened, so no task was started and no score file was read.
    if (exitCode != 0) {
        QVERIFY2(out.isEmpty(), qPrintable(out));
    }
    // The phrase is printed by reportWindowAndQuit() in the child, for both layout directions,
    // once its event loop runs.
    QVERIFY2(!err.contains("window shown"), qPrintable(err));
}

void TestProgram::withoutDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM, unset when empty
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("errContains");
    const QString noDisplay = QStringLiteral("needs a graphical display");
    // The exit codes sort the rows: 0 for a text that was asked for, 2 for a faulty command line,
    // 1 for a missing display. With code 0 the test returns before it looks at errContains, so
    // that column stays empty here.
    QTest::newRow("--help") << QStringList{"--help"} << QString() << 0 << QString();
    QTest::newRow("--version") << QStringList{"--version"} << QString() << 0 << QString();
    QTest::newRow("unknown option")
        << QStringList{"--bogus"} << QString() << 2 << "Unknown option 'bogus'";
    QTest::newRow("argument") << QStringList{"stray"} << QString() << 2 << "takes no arguments";
    QTest::newRow("window") << QStringList() << QString() << 1 << noDisplay;
    // The platform named by the variable is still tried first.
    QTest::newRow("window, X11 asked for") << QStringList() << "xcb" << 1 << noDisplay;
    // The command line is judged first: although X11 is asked for and cannot be reached, the
    // result is 2 for the option and not 1 for the display.
    QTest::newRow("unknown option, X11 asked for")
        << QStringList{"--bogus"} << "xcb" << 2 << "Unknown option 'bogus'";
}

void TestProgram::withoutDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(int, exitCode);
    QFETCH(QString, errContains);
    const QTemporaryDir runtime;
    ChildProcess program = programRun(arguments);
    program.removeVariable(QStringLiteral("DISPLAY"));
    program.removeVariable(QStringLiteral("WAYLAND_DISPLAY"));
    // An inherited value such as "offscreen" would give the child a window without any display,
    // and the rows that expect code 1 would fail.
    program.removeVariable(QStringLiteral("QT_QPA_PLATFORM"));
    if (!platform.isEmpty()) {
        program.setVariable(QStringLiteral("QT_QPA_PLATFORM"), platform);
    }
    // Removing WAYLAND_DISPLAY is not enough, since a Wayland client then tries the default socket
    // name in the runtime folder. An empty folder holds no such socket.
    program.setVariable(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // Inherited logging rules could add lines to standard error, which is compared with an empty
    // text or counted line by line below.
    program.removeVariable(QStringLiteral("QT_LOGGING_RULES"));
    // runInFreshFolder() is not used because the folder has to outlive the run: the check for
    // score.json below needs it.
    ScopedWorkingDir dir;
    program.setWorkingDirectory(dir.path());
    const ChildProcess::Result run = program.run();
    // Told and ended: no abort of the toolkit, no window, no score file.
    QVERIFY2(run.exitedWith(exitCode), qPrintable(run.describe()));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("score.json"))));
    if (exitCode == 0) {
        QVERIFY(!run.out.isEmpty());
        QCOMPARE(run.errText(), QString());
        return;
    }
    QCOMPARE(run.outText(), QString());
    QVERIFY2(run.errText().contains(errContains), qPrintable(run.errText()));
    // When X11 is asked for by name, the toolkit may print messages of its own, so that row is
    // held only to the fragment above.
    if (exitCode == 1 && platform.isEmpty()) {
        // One line, and nothing of the toolkit's.
        QCOMPARE(run.errText().count(QLatin1Char('\n')), 1);
        // The child is this very executable, so a message that starts with the name of the running
        // file starts with tst_program.
        QVERIFY2(run.errText().startsWith(QStringLiteral("tst_program: ")) ||
                     run.errText().startsWith(QStringLiteral("pelomar: ")),
                 qPrintable(run.errText()));
    }
}

void TestProgram::textsInTheLearnersLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("contains"); // in standard output and error together
    QTest::newRow("German help") << "de" << QStringList{"--help"} << 0
                                 << QStringList{"Gleichungen", "score.json",
                                                "Optionen:", "Zeigt diese Hilfe an."};
    QTest::newRow("French help") << "fr" << QStringList{"--help"} << 0
                                 << QStringList{"équations", "score.json", "Options :"};
    // The name in the hint is that of the running executable, hence tst_program and not pelomar.
    QTest::newRow("Spanish unknown option")
        << "es" << QStringList{"--bogus"} << 2
        << QStringList{"Opción desconocida", "bogus", "Prueba 'tst_program --help'"};
    QTest::newRow("Italian argument")
        << "it" << QStringList{"stray"} << 2 << QStringList{"'stray'", "argomenti"};
    QTest::newRow("Portuguese help")
        << "pt" << QStringList{"--help"} << 0 << QStringList{"equações", "score.json"};
    QTest::newRow("German unknown option")
        << "de" << QStringList{"--bogus"} << 2 << QStringList{"Unbekannte Option 'bogus'"};
}

void TestProgram::textsInTheLearnersLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, contains);
    ChildProcess program = programRun(arguments);
    const QString locale = language == QLatin1String("pt")
                               ? QStringLiteral("pt_PT")
                               : language + QLatin1Char('_') + language.toUpper();
    // For "de" this gives LANG=de_DE.UTF-8. LC_ALL and LC_MESSAGES take precedence over LANG and
    // LANGUAGE over the language it names, so the first two are removed and the third is set to
    // the same language.
    program.setVariable(QStringLiteral("LANG"), locale + QStringLiteral(".UTF-8"));
    program.removeVariable(QStringLiteral("LC_ALL"));
    program.removeVariable(QStringLiteral("LC_MESSAGES"));
    program.setVariable(QStringLiteral("LANGUAGE"), language);
    const ChildProcess::Result run = runInFreshFolder(std::move(program));
    QVERIFY2(run.exitedWith(exitCode), qPrintable(run.describe()));
    // Help goes to standard output and errors go to standard error. Joining them lets one column
    // of fragments serve both kinds of row.
    const QString text = run.outText() + run.errText();
    for (const QString &part : contains) {
        QVERIFY2(text.contains(part), qPrintable(part + " not in:\n" + text));
    }
    // Not the English source texts.
    QVERIFY2(!text.contains(QStringLiteral("Try '")), qPrintable(text));
    // The fragments above would also be found in a text that is only partly translated; these two
    // checks catch English parts left in it.
    QVERIFY2(!text.contains(QStringLiteral("Practise")), qPrintable(text));
}

void TestProgram::toolkitOptionsReachTheToolkit() {
    // -reverse lays the window out right to left; the program must neither reject it nor
    // see it. The run reports the layout direction once its window is up and then quits.
    const ChildProcess::Result reversed =
        runInFreshFolder(programRun({QStringLiteral("-reverse")}));
    QVERIFY2(reversed.exitedWith(0), qPrintable(reversed.describe()));
    QVERIFY2(reversed.errText().contains("window shown, right to left"),
             qPrintable(reversed.errText()));

    // The same start without the option shows that right to left came from -reverse and is not the
    // default.
    const ChildProcess::Result plain = runInFreshFolder(programRun({}));
    QVERIFY2(plain.exitedWith(0), qPrintable(plain.describe()));
    QVERIFY2(plain.errText().contains("window shown, left to right"), qPrintable(plain.errText()));

    // A toolkit option with a value, beside one of the program's own.
    const ChildProcess::Result platform = runInFreshFolder(programRun(
        {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--version")}));
    // Had either toolkit word been left for the program's own parser, the run would have ended
    // with code 2, as it does for an unknown option or a stray argument.
    QVERIFY2(platform.exitedWith(0), qPrintable(platform.describe()));
    QCOMPARE(platform.outText(), QStringLiteral("pelomar " PELOMAR_PROJECT_VERSION "\n"));
}

void TestProgram::startPrintsNothing_data() {
    QTest::addColumn<bool>("firstStart");
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QString>("expected");
    // The expected text is the whole of standard error, line breaks included. The notes stand
    // before this line because they are written during the start, while reportWindowAndQuit()
    // prints only when the event loop runs. The catalogue path is worked out in the test process
    // and holds for the child too, since both are the same executable with the same Qt.
    const QString shown = QStringLiteral("window shown, left to right\n");
    // The C locale has no catalogue, so the start notes that none was loaded.
    const QString note =
        QStringLiteral("pelomar.startup: no toolkit catalogue for C in ") +
        QLibraryInfo::location(QLibraryInfo::TranslationsPath) +
        QStringLiteral("\npelomar.startup: cannot load translator C check content of "
                       "translations.qrc\n");
    QTest::newRow("default") << false << QString() << shown;
    QTest::newRow("first start, no score file") << true << QString() << shown;
    // Warnings are switched on for every category and still nothing is added, so an ordinary start
    // has to be free of them.
    QTest::newRow("warnings only") << false << "*.warning=true" << shown;
    QTest::newRow("all notes") << false << "pelomar.*.debug=true" << note + shown;
    QTest::newRow("start-up notes") << false << "pelomar.startup.debug=true" << note + shown;
    // The category for solving steps is enabled but the start-up one is not, so the two notes must
    // be absent: each category is switched on its own.
    QTest::newRow("other notes") << false << "pelomar.steps.debug=true" << shown;
}

void TestProgram::startPrintsNothing() {
    QFETCH(bool, firstStart);
    QFETCH(QString, rules);
    QFETCH(QString, expected);
    const QTemporaryDir runtime;
    ChildProcess program = programRun({});
    // LC_ALL outranks the other locale variables, so the child starts in the C locale that the
    // expected note names, whatever the tester's own settings are.
    program.setVariable(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    program.setVariable(QStringLiteral("LANG"), QStringLiteral("C"));
    program.removeVariable(QStringLiteral("LANGUAGE"));
    // Qt prints a warning of its own when XDG_RUNTIME_DIR is not set, which would break the exact
    // comparison below.
    program.setVariable(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    program.removeVariable(QStringLiteral("QT_LOGGING_RULES"));
    if (!rules.isEmpty()) {
        program.setVariable(QStringLiteral("QT_LOGGING_RULES"), rules);
    }
    const ChildProcess::Result run = runInFreshFolder(std::move(program), !firstStart);
    QVERIFY2(run.exitedWith(0), qPrintable(run.describe()));
    QCOMPARE(run.errText(), expected);
    QCOMPARE(run.outText(), QString());
}

namespace {
// A Qt message handler is a plain function without a user pointer, so the collected lines need a
// variable at namespace scope.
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
    // Each solve() works on a clone, so both calls start from the same untouched equation. This
    // first one runs with the default rules and must leave notes empty; the second runs with the
    // category enabled and must add one line.
    QVERIFY(task.clone()->solve(x).isNull());
    QLoggingCategory::setFilterRules(QStringLiteral("pelomar.steps.debug=true"));
    QVERIFY(task.clone()->solve(x).isNull());
    QLoggingCategory::setFilterRules(QString());
    // Rules and handler are put back before the comparison, because QCOMPARE leaves the function
    // when it fails.
    qInstallMessageHandler(previous);
    // A list of exactly one entry proves both halves: a note from the first call would make it
    // two.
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
    // The locale is set before the Session exists, so its window comes up under the language of
    // the row. The capture below also starts first and thus sees messages from loading the window.
    QLocale::setDefault(QLocale(locale));
    MessageCapture messages;
    Session session;
    QVERIFY(session.hasWindow());
    QObject *about = session.window()->findChild<QObject *>(QStringLiteral("aboutDialog"));
    QVERIFY(about);
    // The About text is made when the dialog first opens.
    QVERIFY(QMetaObject::invokeMethod(about, "open"));
    // findChild() searches by objectName, so aboutDialog and aboutLicenceText must keep these
    // names in the QML.
    QObject *text = about->findChild<QObject *>(QStringLiteral("aboutLicenceText"));
    QVERIFY(text);
    const QString shown = text->property("text").toString();
    // The space after the version keeps a longer one from matching: without it, 1.2 would also be
    // found in 1.2.5.
    QVERIFY2(shown.contains(QStringLiteral("pelomar " PELOMAR_PROJECT_VERSION " ")),
             qPrintable(shown));
    QVERIFY2(shown.contains(licence), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("https://www.gnu.org/licenses/gpl-3.0.html")),
             qPrintable(shown));
    // QML warnings begin with the URL of the file they come from, so a captured line with qrc:/
    // means that a QML file complained.
    for (const QString &line : messages.lines()) {
        QVERIFY2(!line.contains(QStringLiteral("qrc:/")), qPrintable(line));
    }
}

namespace {
// In the program run: once the event loop is running with a window, say so and quit.
void reportWindowAndQuit() {
    // The function is registered for the whole executable and so also runs for the application
    // object of the tests, where it must do nothing.
    if (!qEnvironmentVariableIsSet(kRunProgramEnv)) {
        return;
    }
    // At this point the application object is still being constructed and there is no window yet.
    // A timer of 0 ms waits for the event loop, which starts after the window has been loaded.
    QTimer::singleShot(0, qApp, [] {
        const bool shown = !QGuiApplication::topLevelWindows().isEmpty();
        std::fprintf(stderr, "%s\n",
                     !shown                             ? "no window"
                     : QGuiApplication::isRightToLeft() ? "window shown, right to left"
                                                        : "window shown, left to right");
        // Ends the event loop; otherwise the child would wait for somebody to close its window.
        QCoreApplication::quit();
    });
}
} // namespace
// Has the QCoreApplication constructor call the function, which brings the report into
// runPelomar() without any change to the program.
Q_COREAPP_STARTUP_FUNCTION(reportWindowAndQuit)

int main(int argc, char *argv[]) {
    // A process can hold only one application object, so the choice is made before the tests
    // create theirs.
    if (qEnvironmentVariableIsSet(kRunProgramEnv)) {
        return runPelomar(argc, argv, QUrl(QStringLiteral("qrc:/main.qml")));
    }
    // Takes toolkit options such as -platform out of argc and argv, so that qExec() does not see
    // them.
    QGuiApplication application(argc, argv);
    TestProgram test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_program.moc"
