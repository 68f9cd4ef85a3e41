// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Session.h"
#include "play/Controller.h"

#include "ChildProcess.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtTest>

namespace {
// The process runs the whole program on a document that cannot be loaded when started
// with this variable set, so that its exit code can be checked.
const char *const kRunBrokenEnv = "PELOMAR_TEST_RUN_BROKEN";
// The pattern in brokenDocumentCreatesNoController matches on part of this name, so the two have
// to change together.
const char *const kBrokenDocument = "qrc:/no-such-document.qml";

// An explanation text that every catalogue translates.
const char *const kTranslatedText = "<p>The inverse operation of addition is subtraction.</p>";

// Runs this executable as the program on the broken document, from `workingDir` with the
// given changes to the environment (an empty value removes the variable).
ChildProcess::Result runBroken(const QString &workingDir,
                               const QHash<QString, QString> &changes = {}) {
    // The child is this same executable. The variable set next sends its main() into runPelomar;
    // without it the child would run the test cases again and start children of its own.
    ChildProcess program = ChildProcess::ofThisTest();
    program.setVariable(QString::fromLatin1(kRunBrokenEnv), QStringLiteral("1"));
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        // A null string counts as empty too, so a row cannot hand the child a variable that is set
        // but empty.
        if (it.value().isEmpty())
            program.removeVariable(it.key());
        else
            program.setVariable(it.key(), it.value());
    }
    program.setWorkingDirectory(workingDir);
    return program.run();
}
} // namespace

// The cases come in two kinds. Those that need an exit code or the error output start a child
// through runBroken; the others build a Session in this process and look at its objects. Each
// works in its own ScopedWorkingDir, where score.json is looked for.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QmlWarningGuard::install(); }
    void brokenDocumentExitsWithMinusOneAndLeavesScoresAlone();
    void brokenDocumentCreatesNoController();
    void realDocumentShowsTheWindow();
    void catalogueFollowsTheLocale_data();
    void catalogueFollowsTheLocale();
    void missingCatalogueIsNoted_data();
    void missingCatalogueIsNoted();
    // Runs after each data row as well, and also when a check has failed halfway, so a locale set
    // by catalogueFollowsTheLocale does not reach the next row or case.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
};

void TestStartup::brokenDocumentExitsWithMinusOneAndLeavesScoresAlone() {
    ScopedWorkingDir dir;
    const QByteArray previous = "{ \"kept\": \"as it was\" }";
    {
        // The block closes the file, which puts the bytes on disk before the child starts.
        QFile file(dir.filePath("score.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(previous);
    }
    const ChildProcess::Result run = runBroken(dir.path());
    // Only the low eight bits of the exit status are kept: -1 & 0xff = 255.
    QVERIFY2(run.exitedWith(255), qPrintable(run.describe())); // -1 as the shell sees it

    QFile file(dir.filePath("score.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compared byte for byte, so rewriting the same scores in another layout would fail as well.
    QCOMPARE(file.readAll(), previous);
}

void TestStartup::brokenDocumentCreatesNoController() {
    ScopedWorkingDir dir;
    // Has to be registered before the Session loads the document. It is also a check: QtTest fails
    // the case when the announced warning does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no-such-document"));
    Session session{QUrl(QString::fromLatin1(kBrokenDocument))};
    QVERIFY(!session.hasWindow());
    QVERIFY(!session.controller());
    QVERIFY(!QFile::exists(dir.filePath("score.json")));
}

void TestStartup::realDocumentShowsTheWindow() {
    ScopedWorkingDir dir;
    // The guard gathers for the whole program; without this, warnings of earlier cases would count
    // against this one.
    QmlWarningGuard::clear();
    Session session;
    QVERIFY(session.hasWindow());
    QQuickWindow *window = session.window();
    QVERIFY(window);
    // 30 seconds is only the upper limit; the wait ends as soon as the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(window, 30000));
    QCOMPARE(window->title(), QStringLiteral("pelomar"));
    for (const char *name : {"stepRepeater", "choiceOfFour", "solvedRepeater"}) {
        QVERIFY2(TestUi::findItem(window, QString::fromLatin1(name)), name);
    }
    QVERIFY(QFile::exists(dir.filePath("score.json")));
    // Lets the event loop run a little longer, so that warnings from delayed bindings and timers
    // are in the list before it is read.
    QTest::qWait(200);
    QVERIFY2(QmlWarningGuard::warnings().isEmpty(),
             qPrintable(QmlWarningGuard::warnings().join('\n')));
    // Goes to the temporary folder, not to `dir`, and only once the checks above have passed.
    TestUi::saveScreenshot(window, QDir::temp().filePath("pelomar-startup.png"));
}

void TestStartup::catalogueFollowsTheLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("translated");
    QTest::newRow("German") << "de_DE" << true;
    QTest::newRow("French") << "fr_FR" << true;
    QTest::newRow("Portuguese") << "pt_PT" << true;
    QTest::newRow("Brazilian Portuguese") << "pt_BR" << true;
    QTest::newRow("English") << "en_GB" << false;
    QTest::newRow("Japanese") << "ja_JP" << false;
}

void TestStartup::catalogueFollowsTheLocale() {
    QFETCH(QString, locale);
    QFETCH(bool, translated);
    ScopedWorkingDir dir;
    // Must come before the Session, since the translator is already expected to be in place when
    // its constructor returns.
    QLocale::setDefault(QLocale(locale));
    // The message-less catalogues may or may not count as loaded; either way the learner
    // reads the source texts.
    Session session;
    QVERIFY(session.hasWindow());
    // translate() hands back the source text when no installed catalogue has the message, so
    // comparing with the source tells whether a translation was found. Context and text must match
    // the catalogue exactly.
    const QString text = QCoreApplication::translate("EquationInfo", kTranslatedText);
    if (translated) {
        QVERIFY(session.translatorInstalled());
        QVERIFY2(text != QLatin1String(kTranslatedText), qPrintable(locale));
        // An empty translation would pass the comparison above, as it differs from the source too.
        QVERIFY(!text.isEmpty());
    } else {
        QCOMPARE(text, QString::fromLatin1(kTranslatedText));
    }
}

void TestStartup::missingCatalogueIsNoted_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QStringList>("notes");
    const QString startupNotes = QStringLiteral("pelomar.startup.debug=true");
    // The note names the locale without its encoding: ja_JP.UTF-8 in the environment becomes ja_JP
    // in the expected line.
    QTest::newRow("Japanese, no catalogue")
        << "ja_JP.UTF-8" << startupNotes
        << QStringList{"pelomar.startup: cannot load translator ja_JP check content of "
                       "translations.qrc"};
    QTest::newRow("German") << "de_DE.UTF-8" << startupNotes << QStringList();
    QTest::newRow("English, a catalogue without messages")
        << "en_GB.UTF-8" << startupNotes << QStringList();
    // The empty rules make runBroken remove QT_LOGGING_RULES, so the child runs with the
    // category's default setting.
    QTest::newRow("Japanese, notes off") << "ja_JP.UTF-8" << QString() << QStringList();
}

// The start writes a note for developers, in its category, when the system locale has no
// catalogue, and goes on.
void TestStartup::missingCatalogueIsNoted() {
    QFETCH(QString, locale);
    QFETCH(QString, rules);
    QFETCH(QStringList, notes);
    ScopedWorkingDir dir;
    // LC_ALL outranks LANG, and LANGUAGE could name other interface languages, so it is removed.
    // Setting them for a child leaves this process's own locale alone.
    const ChildProcess::Result run = runBroken(dir.path(), {{"LC_ALL", locale},
                                                            {"LANG", locale},
                                                            {"LANGUAGE", QString()},
                                                            {"QT_LOGGING_RULES", rules}});
    // It reaches the document, which then fails to load.
    QVERIFY2(run.exitedWith(255), qPrintable(run.describe()));
    QStringList written;
    for (const QString &line : run.errText().split('\n')) {
        // Other output, such as the failed load of the document, is passed over. For rows that
        // expect no notes, a single line with this word is enough to fail.
        if (line.contains(QLatin1String("translator")))
            written << line;
    }
    QCOMPARE(written, notes);
}

int main(int argc, char *argv[]) {
    // Decided before an application object is made, because Qt allows only one per process. Being
    // set is what counts, whatever the value.
    if (qEnvironmentVariableIsSet(kRunBrokenEnv)) {
        return runPelomar(argc, argv, QUrl(QString::fromLatin1(kBrokenDocument)));
    }
    QGuiApplication application(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
