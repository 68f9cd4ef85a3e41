// SPDX-License-Identifier: GPL-3.0-or-later
// The class view over the class server against the class view over the pupils' folders: the
// same answers, recorded in each pupil's history by the program's own history and sent to
// the server as each pupil with the program's statement, give the same table field by
// field and the same Progress page. The server's table follows new answers while the view is
// open, and a server that goes away is told while the last table stays.
#include "classserver/ClassServerSql.h"
#include "classserver/ServerConfig.h"
#include "classserver/ServerConnection.h"
#include "classview/ClassTableModel.h"
#include "classview/ClassTableView.h"
#include "classview/ClassView.h"
#include "classview/ServerClassReader.h"
#include "progress/ProgressPage.h"
#include "record/AnswerRecord.h"
#include "record/HistoryDatabase.h"
#include "record/ScoreFolder.h"

#include "app/Session.h"

#include "PgTestServer.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>
#include <QtTest>

#include <memory>

namespace {
using Type = SolveStrategy::SolveType;
// The teacher and the pupils share this password, and problemsAreTold() checks that it does not
// turn up in a problem text.
const QString kPassword = QStringLiteral("correct horse battery staple");
const QString kClass = QStringLiteral("7b");
// The messages expected in problemsAreTold_data() spell this name out, so a change here has to be
// made there as well.
const QString kTeacher = QStringLiteral("teacher7b");

// Noon of today, whatever the hour of the call, so that views set up one after the other count the
// same days and weeks. The real clock would move on between two calls.
QDateTime fixtureNow() {
    return QDateTime(QDate::currentDate(), QTime(12, 0));
}

// A pupil's answers over 40 days, drawn from `seed`: every operation (the expert ones for
// some pupils only), wrong first answers followed by right ones, hints of every level and
// written lines, so that every figure of the table and the page has something to count.
QVector<AnswerRecord> practice(int count, quint32 seed, bool expert) {
    // A seeded generator gives the same draws on each run. The order of the calls below is part of
    // the fixture: one draw added or moved changes the values that follow it.
    QRandomGenerator random(seed);
    const MistakeType mistakes[] = {MistakeType::ADD_INVERSE, MistakeType::SUB_INVERSE,
                                    MistakeType::MUL_INVERSE, MistakeType::DIV_INVERSE};
    QVector<AnswerRecord> answers;
    QDateTime at = fixtureNow().addDays(-40);
    // A quarter of the steps take two answers.
    const qint64 step = 40LL * 24 * 3600 * 1000 * 5 / (4 * count);
    while (answers.size() < count) {
        AnswerRecord answer;
        at = at.addMSecs(step);
        answer.answeredAt = at.toUTC();
        answer.difficulty = random.bounded(4);
        answer.equation = QStringLiteral("3x + %1 = 7").arg(random.bounded(9));
        // Gives 1 to 6 for an expert and 1 to 4 otherwise; sameTableAsTheFolders() looks for
        // pupils with six and with four rows of mastery.
        answer.solveType = Type(1 + random.bounded(expert ? 6 : 4));
        // Eighths of a second, from 0 to 12.375, which a binary floating-point number holds
        // exactly, so storing and adding them brings no rounding difference between the two sides.
        answer.seconds = random.bounded(100) / 8.0;
        // One step in eight has a hint, of level 1 to 3; the rest have level 0, and hintOpened
        // follows from the level.
        answer.hintLevel = random.bounded(8) == 0 ? 1 + random.bounded(3) : 0;
        answer.hintOpened = answer.hintLevel > 0;
        answer.way =
            random.bounded(3) == 0 ? AnswerRecord::Way::Written : AnswerRecord::Way::Chosen;
        answer.line = QStringLiteral("3x = %1").arg(random.bounded(9));
        // One step in four is answered wrongly first. The same record is then changed into the
        // right answer and appended again by the line after this block: same equation and line, no
        // mistake, not a first answer, five seconds later. The steps lie hours apart, so the
        // answers stay in order of time.
        if (random.bounded(4) == 0) {
            answer.mistake = mistakes[random.bounded(4)];
            answers.append(answer);
            answer.mistake = MistakeType::UNDEFINED_MISTAKE;
            answer.firstAnswer = false;
            answer.answeredAt = answer.answeredAt.addSecs(5);
        }
        answers.append(answer);
    }
    // A wrong and right pair that begins at the last free place makes the list one too long; the
    // right answer is cut off, and the list then ends with the mistake.
    answers.resize(count);
    return answers;
}

struct Pupil {
    QString name;
    int answers; // 0: on the class list, never practised
    bool expert;
};
// The apostrophe and the ë are there to pass through the server, the configuration files and the
// folder names. Anna's 300 answers and Emil's empty history are relied on by name in the tests
// below.
const Pupil kPupils[] = {
    {QStringLiteral("Anna"), 300, true}, {QStringLiteral("Ben O'Neil"), 120, false},
    {QStringLiteral("Zoë"), 45, true},   {QStringLiteral("Dan"), 9, false},
    {QStringLiteral("Emil"), 0, false},
};

// Puts the compared fields of a summary into one string, so that a failing QCOMPARE shows both
// pupils in full. An operation with 12 of 20 steps right first time and mastered reads "1:12/20*"
// if its type is 1. A field that is not written here is not compared.
QString describe(const PupilSummary &pupil) {
    QStringList mastery;
    for (const auto &row : pupil.mastery) {
        mastery << QStringLiteral("%1:%2/%3%4")
                       .arg(int(row.type))
                       .arg(row.rightFirstTime)
                       .arg(row.steps)
                       .arg(row.mastered ? QStringLiteral("*") : QString());
    }
    return QStringLiteral("%1 source %2 week %3 all %4 steps %5 right %6 mastery [%7] mistake %8"
                          " x%9 last %10")
        .arg(pupil.name)
        .arg(int(pupil.source))
        .arg(pupil.answersThisWeek)
        .arg(pupil.answersInAll)
        .arg(pupil.stepsThisWeek)
        .arg(pupil.rightFirstTimeThisWeek)
        .arg(mastery.join(QLatin1Char(' ')))
        .arg(int(pupil.mistake))
        .arg(pupil.mistakeCount)
        .arg(pupil.lastActive.toString(Qt::ISODate));
}
} // namespace

// QtTest runs the slots in the order of their declaration, and they share one server and one
// class. sameTableAsTheFolders() expects Emil without answers, so it has to stay before
// followsNewAnswersAndOutlivesTheServer(), which sends his first one. A test that stops the server
// starts it again for those after it.
class ServerClassViewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sameTableAsTheFolders();
    void sameProgressPageAsTheFolder();
    void followsNewAnswersAndOutlivesTheServer();
    void windowShowsTheServersClass();
    void problemsAreTold_data();
    void problemsAreTold();

private:
    bool send(const QString &pupil, const QString &historyFile, QString *error);
    // True at the first serverRead within 15 seconds, which also comes when the reading failed, so
    // callers look at problem() where it matters. Call it before the event loop has turned after
    // the request: a signal emitted before the spy exists is not seen.
    bool waitForServerRead(ClassView &view);

    // Declared before m_server, so it is destroyed after it: the server object is gone before its
    // directory is removed.
    QTemporaryDir m_dir;
    std::unique_ptr<PgTestServer> m_server;
    QString m_classFolder;
    QString m_teacherConfig;
};

void ServerClassViewTest::initTestCase() {
    QmlWarningGuard::install();
    QVERIFY(m_dir.isValid());
    m_server = std::make_unique<PgTestServer>(m_dir.path());
    QString error;
    QVERIFY2(m_server->start(&error), qPrintable(error));
    QStringList names;
    for (const Pupil &pupil : kPupils) {
        names << pupil.name;
    }
    QVERIFY2(m_server->createClass(kClass, kTeacher, names, &error), qPrintable(error));
    QVERIFY2(m_server->setPassword(kTeacher, kPassword, &error), qPrintable(error));
    QDir().mkpath(m_dir.filePath(QStringLiteral("teacher")));
    m_teacherConfig = m_server->writeConfig(m_dir.filePath(QStringLiteral("teacher")), kTeacher,
                                            kPassword, false);
    QVERIFY(!m_teacherConfig.isEmpty());

    m_classFolder = m_dir.filePath(QStringLiteral("class"));
    const QString previous = QDir::currentPath();
    // Raised before each use, so Anna, Ben, Zoë and Dan draw from seeds 8, 9, 10 and 11, and no
    // two pupils have the same history.
    quint32 seed = 7;
    for (const Pupil &pupil : kPupils) {
        QVERIFY2(m_server->setPassword(pupil.name, kPassword, &error), qPrintable(error));
        // Emil gets his password above but no folder, so the folders' table lacks him, and a later
        // test can still send answers as him.
        if (pupil.answers == 0) {
            continue;
        }
        const QString folder = m_classFolder + QLatin1Char('/') + pupil.name;
        QVERIFY(QDir().mkpath(folder));
        // The history takes no path of its own: its file is made in the current directory, which
        // is why each pupil's folder is entered before recording and left afterwards.
        QVERIFY(QDir::setCurrent(folder));
        {
            // The block closes the history before send() opens the same file through a connection
            // of its own.
            ScoreFolder scoreFolder;
            HistoryDatabase history(scoreFolder);
            for (const AnswerRecord &answer : practice(pupil.answers, ++seed, pupil.expert)) {
                QVERIFY(history.record(answer));
            }
        }
        QVERIFY(QDir::setCurrent(previous));
        QVERIFY2(send(pupil.name,
                      folder + QLatin1Char('/') + QString::fromLatin1(HistoryDatabase::kFileName),
                      &error),
                 qPrintable(error));
    }
}

void ServerClassViewTest::cleanupTestCase() {
    QString error;
    QVERIFY2(m_server->stop(&error), qPrintable(error));
}

// Every answer of the pupil's history, as the pupil's role sends it.
bool ServerClassViewTest::send(const QString &pupil, const QString &historyFile, QString *error) {
    const QString configFolder = m_dir.filePath(QStringLiteral("config-") + pupil);
    QDir().mkpath(configFolder);
    ServerConfig config;
    if (!ServerConfig::read(m_server->writeConfig(configFolder, pupil, kPassword, false), &config,
                            error)) {
        return false;
    }
    // The two blocks below are there for Qt's connection rules: the queries have to be gone before
    // their databases are closed, and every QSqlDatabase handle before removeDatabase() is called,
    // or Qt warns that the connection is still in use.
    bool ok = false;
    {
        QSqlDatabase history = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), pupil);
        history.setDatabaseName(historyFile);
        QSqlDatabase server;
        if (history.open() && openClassServer(config, QStringLiteral("server"), &server, error)) {
            {
                QSqlQuery read(history);
                QSqlQuery insert(server);
                // One transaction holds the whole history. When a row fails, commit() is not
                // reached, and PostgreSQL discards the rows already inserted as the connection
                // closes.
                ok = read.exec(QStringLiteral(
                         "SELECT id, answered_at, difficulty, equation, solve_type, mistake,"
                         " first_answer, seconds, hint_opened, way, line, hint_level FROM answers"
                         " ORDER BY id")) &&
                     insert.prepare(QString::fromLatin1(kInsertAnswerSql)) && server.transaction();
                while (ok && read.next()) {
                    // Values are bound by position, so their order has to match the placeholders
                    // of kInsertAnswerSql: the uuid, the class, the row's id and time, then
                    // columns 2 to 11 of the SELECT, fourteen in all.
                    insert.addBindValue(QUuid::createUuid().toString(QUuid::WithoutBraces));
                    insert.addBindValue(config.className);
                    insert.addBindValue(read.value(0).toLongLong());
                    // SQLite hands the time over as text; parsed with its milliseconds, it is
                    // bound as a time and not as a string.
                    insert.addBindValue(
                        QDateTime::fromString(read.value(1).toString(), Qt::ISODateWithMs));
                    for (int column = 2; column <= 11; ++column) {
                        // Columns 6 and 8 are first_answer and hint_opened. SQLite keeps them as
                        // the integers 0 and 1, while PostgreSQL does not take an integer for a
                        // boolean, so they are bound as bool.
                        const bool flag = column == 6 || column == 8;
                        insert.addBindValue(flag ? QVariant(read.value(column).toInt() != 0)
                                                 : read.value(column));
                    }
                    ok = insert.exec();
                    if (!ok) {
                        *error = insert.lastError().text();
                    }
                }
                ok = ok && server.commit();
            }
            server.close();
        }
        history.close();
    }
    QSqlDatabase::removeDatabase(pupil);
    // The name "server" is used again for the next pupil, so the connection has to be removed on
    // success and on failure alike.
    QSqlDatabase::removeDatabase(QStringLiteral("server"));
    return ok;
}

bool ServerClassViewTest::waitForServerRead(ClassView &view) {
    QSignalSpy read(&view, &ClassView::serverRead);
    return read.wait(15000);
}

void ServerClassViewTest::sameTableAsTheFolders() {
    ClassView folders;
    // Both views get the same moment before they read, since the figures of the week depend on it.
    folders.setNow(fixtureNow());
    QSignalSpy finished(&folders, &ClassView::finished);
    folders.open(m_classFolder);
    QVERIFY(finished.wait(15000));
    ClassView server;
    server.setNow(fixtureNow());
    server.openServer(m_teacherConfig);
    QVERIFY(waitForServerRead(server));
    QVERIFY2(server.problem().isEmpty(), qPrintable(server.problem()));
    QVERIFY(server.server());
    QCOMPARE(server.folderName(), kClass);

    const QVector<PupilSummary> &fromServer = server.tableModel()->pupils();
    const QVector<PupilSummary> &fromFolders = folders.tableModel()->pupils();
    // Emil has no folder: on the server he is on the class list without answers.
    QCOMPARE(fromServer.size(), fromFolders.size() + 1);
    // Walks both tables with two indexes: i takes each server row, j moves on only past a row that
    // has a folder. After Emil is skipped, the rows match only if both tables list the pupils in
    // the same order.
    for (int i = 0, j = 0; i < fromServer.size(); ++i) {
        if (fromServer[i].name == QLatin1String("Emil")) {
            QCOMPARE(int(fromServer[i].source), int(PupilSummary::Source::Nothing));
            // -1 marks a pupil who has no history at all, as distinct from a count.
            QCOMPARE(fromServer[i].answersInAll, -1);
            QVERIFY(!fromServer[i].lastActive.isValid());
            continue;
        }
        QCOMPARE(int(fromFolders[j].source), int(PupilSummary::Source::History));
        QCOMPARE(describe(fromServer[i]), describe(fromFolders[j]));
        ++j;
    }
    // The fixture reaches what the comparison should cover.
    const PupilSummary &anna = fromServer.first();
    QCOMPARE(anna.name, QStringLiteral("Anna"));
    QCOMPARE(anna.answersInAll, 300);
    // Anna gives about 7.5 answers a day, some 52 in seven days, so the week's figure has to lie
    // strictly between nothing and everything. A table that ignored the week would show 300 and
    // fail.
    QVERIFY2(anna.answersThisWeek > 0 && anna.answersThisWeek < 300, qPrintable(describe(anna)));
    QCOMPARE(anna.mastery.size(), 6);
    QVERIFY(anna.mistakeCount > 0);
    QVERIFY(std::any_of(fromServer.begin(), fromServer.end(),
                        [](const PupilSummary &p) { return p.mastery.size() == 4; }));

    // Opening a folder ends the server's reading: no refresh comes after.
    QSignalSpy serverReads(&server, &ClassView::serverRead);
    QSignalSpy folderRead(&server, &ClassView::finished);
    // A refresh under way as the folder is opened: what it hands over is not taken.
    server.reload();
    // Sleeping, unlike QTest::qWait(), leaves this thread's event loop still: the refresh can get
    // under way, but nothing it hands over is delivered before open() is called.
    QThread::msleep(30);
    server.open(m_classFolder);
    QVERIFY(folderRead.wait(15000));
    // Longer than one refresh interval, so a refresh timer left running would have fired and shown
    // up in serverReads.
    QTest::qWait(ServerClassReader::kRefreshMs + 500);
    QCOMPARE(serverReads.count(), 0);
    QVERIFY(!server.server());
    QCOMPARE(server.tableModel()->rowCount(), fromFolders.size());
}

void ServerClassViewTest::sameProgressPageAsTheFolder() {
    ClassView folders;
    folders.setNow(fixtureNow());
    QSignalSpy finished(&folders, &ClassView::finished);
    folders.open(m_classFolder);
    QVERIFY(finished.wait(15000));
    ClassView server;
    server.setNow(fixtureNow());
    server.openServer(m_teacherConfig);
    QVERIFY(waitForServerRead(server));
    for (const QString &name : {QStringLiteral("Anna"), QStringLiteral("Ben O'Neil")}) {
        // The row shown in the table is not taken to be the row of the model: tableRow()
        // translates it. Returns -1 when the pupil is not listed.
        const auto rowOf = [&](ClassView &view) {
            for (int row = 0; row < view.tableView()->rowCount(); ++row) {
                if (view.tableModel()->pupils().at(view.tableView()->tableRow(row)).name == name) {
                    return row;
                }
            }
            return -1;
        };
        // The folder's pupil is open as soon as the call returns, so this side needs no waiting,
        // unlike the server's below.
        QVERIFY(folders.openPupil(rowOf(folders)));
        // The server's pupil is read off the window's thread: the page follows.
        QSignalSpy opened(&server, &ClassView::pupilOpened);
        QSignalSpy failed(&server, &ClassView::pupilFailed);
        QVERIFY(server.openPupil(rowOf(server)));
        // Holds for certain here because no event loop has run since the request, so no answer can
        // have been taken yet.
        QVERIFY(server.pupilReading());
        QVERIFY(opened.wait(15000));
        QVERIFY2(failed.isEmpty(), qPrintable(server.pupilProblem()));
        QVERIFY(!server.pupilReading());
        QCOMPARE(server.pupilName(), name);
        ProgressPage *fromServer = server.progress();
        ProgressPage *fromFolder = folders.progress();
        // The page has a clock setting of its own, which has to be set before refresh() works out
        // the daily figures.
        fromServer->setNow(fixtureNow());
        fromFolder->setNow(fixtureNow());
        fromServer->refresh();
        fromFolder->refresh();
        // Two empty pages would also compare equal, so this makes sure that the comparisons below
        // have something to compare.
        QVERIFY(!fromServer->empty());
        QCOMPARE(fromServer->mastery(), fromFolder->mastery());
        QCOMPARE(fromServer->frequentMistakes(), fromFolder->frequentMistakes());
        QCOMPARE(fromServer->totals(), fromFolder->totals());
        QCOMPARE(fromServer->ways(), fromFolder->ways());
        QCOMPARE(fromServer->dailySeries(), fromFolder->dailySeries());
    }
}

void ServerClassViewTest::followsNewAnswersAndOutlivesTheServer() {
    ClassView view;
    view.openServer(m_teacherConfig);
    QVERIFY(waitForServerRead(view));
    // -2 means that the pupil is not in the table, which keeps him apart from one on the class
    // list without answers, who has -1.
    const auto answersOf = [&](const QString &name) {
        for (const PupilSummary &pupil : view.tableModel()->pupils()) {
            if (pupil.name == name) {
                return pupil.answersInAll;
            }
        }
        return -2;
    };
    QCOMPARE(answersOf(QStringLiteral("Emil")), -1);

    // Emil's first answer shows at a refresh, without the teacher doing anything.
    const QString folder = m_dir.filePath(QStringLiteral("Emil-now"));
    // Lies beside the class folder and not in it, so the tests that read the folders do not gain a
    // pupil.
    QVERIFY(QDir().mkpath(folder));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder));
    {
        ScoreFolder scoreFolder;
        HistoryDatabase history(scoreFolder);
        AnswerRecord answer;
        answer.answeredAt = QDateTime::currentDateTimeUtc();
        answer.equation = QStringLiteral("x + 1 = 2");
        answer.solveType = Type::ADD;
        answer.line = QStringLiteral("x = 1");
        QVERIFY(history.record(answer));
    }
    QVERIFY(QDir::setCurrent(previous));
    QString error;
    QVERIFY2(send(QStringLiteral("Emil"),
                  folder + QLatin1Char('/') + QString::fromLatin1(HistoryDatabase::kFileName),
                  &error),
             qPrintable(error));
    QElapsedTimer waited;
    waited.start();
    // An answer that just misses one refresh waits a whole interval for the next; the second
    // interval and the two seconds leave time for the reading itself.
    QTRY_COMPARE_WITH_TIMEOUT(answersOf(QStringLiteral("Emil")), 1,
                              2 * ServerClassReader::kRefreshMs + 2000);
    QVERIFY(waited.elapsed() >= 0);

    // The server goes away: the table stays, with the reason above it, and comes back.
    QVERIFY2(m_server->stop(&error), qPrintable(error));
    QTRY_VERIFY_WITH_TIMEOUT(view.problem().contains(QLatin1String("cannot be reached")),
                             2 * ServerClassReader::kRefreshMs + 8000);
    QVERIFY2(view.problem().contains(QLatin1String("as it was read last")),
             qPrintable(view.problem()));
    // The failed refresh must not empty the table: Emil's one answer and the full class list are
    // still there.
    QCOMPARE(answersOf(QStringLiteral("Emil")), 1);
    QCOMPARE(view.tableModel()->rowCount(), int(std::size(kPupils)));
    QVERIFY2(m_server->start(&error), qPrintable(error));
    // Nothing here asks the view to read again; it has to keep trying by itself and clear the
    // problem once a reading succeeds.
    QTRY_VERIFY_WITH_TIMEOUT(view.problem().isEmpty(), 2 * ServerClassReader::kRefreshMs + 8000);
    QCOMPARE(answersOf(QStringLiteral("Anna")), 300);
}

// The window of `pelomar --class-server FILE`: the class from the server, said to be so, the
// export of every answer (which reads pupils' folders) not offered, and the server's absence
// told above the table. Pictures go to PELOMAR_SHOTS when it is set.
void ServerClassViewTest::windowShowsTheServersClass() {
    // The session hands out plain pointers to its window and view, so it has to outlive every use
    // of them below.
    const auto session =
        std::make_unique<Session>(Session::ClassOverview{QString(), m_teacherConfig});
    QVERIFY(session->hasWindow());
    QQuickWindow *window = session->window();
    ClassView *view = session->classView();
    QVERIFY(waitForServerRead(*view));
    window->resize(1024, 600);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    CHECKED(TestUi::settle(window));
    const auto item = [&](const char *name) {
        return TestUi::findItem(window, QLatin1String(name));
    };
    QVERIFY(window->title().endsWith(kClass));
    // All five pupils are listed, Emil among them, although he had no folder in the class folder.
    QCOMPARE(item("classList")->property("count").toInt(), int(std::size(kPupils)));
    QVERIFY(item("classServerText")->isVisible());
    QVERIFY(!item("classProblem")->isVisible());
    QVERIFY(!item("classExportAllButton")->isEnabled());
    QVERIFY(item("classExportButton")->isEnabled());
    const QString shots = qEnvironmentVariable("PELOMAR_SHOTS");
    if (!shots.isEmpty()) {
        QVERIFY(TestUi::saveScreenshot(window, shots + QStringLiteral("/class-server.png")));
    }
    QString error;
    QVERIFY2(m_server->stop(&error), qPrintable(error));
    QTRY_VERIFY_WITH_TIMEOUT(item("classProblem")->isVisible(),
                             2 * ServerClassReader::kRefreshMs + 8000);
    QVERIFY(item("classProblem")
                ->property("text")
                .toString()
                .contains(QLatin1String("cannot be reached")));
    CHECKED(TestUi::settle(window));
    if (!shots.isEmpty()) {
        QVERIFY(TestUi::saveScreenshot(window, shots + QStringLiteral("/class-server-away.png")));
    }
    // The cases of problemsAreTold() need a running server that turns them away, not one that
    // cannot be reached.
    QVERIFY2(m_server->start(&error), qPrintable(error));
    QCOMPARE(QmlWarningGuard::warnings(), QStringList());
}

void ServerClassViewTest::problemsAreTold_data() {
    QTest::addColumn<QString>("change"); // to the teacher's configuration
    QTest::addColumn<QString>("problem");
    QTest::newRow("no such file") << QStringLiteral("remove")
                                  << QStringLiteral("there is no such file");
    // The fixture creates class 7b alone, so a configuration naming 8c finds nothing that this
    // teacher may read.
    QTest::newRow("another teacher's class")
        << QStringLiteral("class") << QStringLiteral("holds no class 8c that teacher7b may read");
    QTest::newRow("wrong password")
        << QStringLiteral("password") << QStringLiteral("refused the password of teacher7b");
}

void ServerClassViewTest::problemsAreTold() {
    QFETCH(QString, change);
    QFETCH(QString, problem);
    QTemporaryDir folder;
    const QString file = m_server->writeConfig(
        folder.path(), kTeacher,
        change == QLatin1String("password") ? QStringLiteral("wrong") : kPassword, false);
    if (change == QLatin1String("remove")) {
        QVERIFY(QFile::remove(file));
    } else if (change == QLatin1String("class")) {
        // The block matters: QSettings writes the changed class to the file at the latest when it
        // is destroyed, and openServer() has to find it there.
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue(QStringLiteral("server/class"), QStringLiteral("8c"));
    }
    ClassView view;
    QSignalSpy read(&view, &ClassView::serverRead);
    view.openServer(file);
    // A missing file is told by openServer() itself, before any connection, so the problem can be
    // checked at once and no signal is waited for.
    if (change != QLatin1String("remove")) {
        QVERIFY(read.wait(15000));
    }
    QVERIFY(view.server());
    QVERIFY2(view.problem().contains(problem), qPrintable(view.problem()));
    // No table had been read before the failure, so there is none to keep, unlike when a server
    // goes away later.
    QCOMPARE(view.tableModel()->rowCount(), 0);
    // Neither the real password nor the one tried may be repeated to the user. The one tried is
    // the word "wrong", so a message that merely used this word would fail here too.
    QVERIFY(!view.problem().contains(kPassword) &&
            !view.problem().contains(QLatin1String("wrong")));
}

int main(int argc, char **argv) {
    // Made before the test object and destroyed after it, since the views and windows of the tests
    // need a living application.
    QApplication application(argc, argv);
    ServerClassViewTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_serverclassview.moc"
