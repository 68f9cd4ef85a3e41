// SPDX-License-Identifier: GPL-3.0-or-later
// What each role of the class server may do, connected as the program connects: a pupil adds
// its own answers with the program's statement (once, sent twice) and nothing else; a teacher
// reads its own class only. Also the connection's refusals that need no TLS.
#include "classserver/ClassServerSql.h"
#include "classserver/ServerConfig.h"
#include "classserver/ServerConnection.h"

#include "PgTestServer.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <memory>

namespace {
// Holds a quote, spaces, a backslash and a letter beyond ASCII, so each step that quotes or
// encodes a password has to carry it unchanged from setPassword() and writeConfig() to the login.
const QString kPassword = QStringLiteral("s3cret 'pass' \\ wörd");

// The values for kInsertAnswerSql, bound by position, so their order is part of the contract: it
// follows the column list in pupilReachesNothingElse_data(), from uuid to hint_level. The pupil is
// not among them, yet the stored row is expected to name anna.
QVariantList answer(const QString &uuid, const QString &className, qint64 localId) {
    // The time is fixed and in UTC, so the text read back is 2026-12-30 10:00:00 whatever the time
    // zone of the machine.
    return {uuid,
            className,
            localId,
            QDateTime(QDate(2026, 12, 30), QTime(10, 0), Qt::UTC),
            2,
            QStringLiteral("2x + 3 = 7"),
            1,
            0,
            true,
            3.25,
            false,
            0,
            QStringLiteral("2x = 4"),
            0};
}

// Runs the program's own statement on the connection and returns false with the database's text in
// `error`; on success `error` is left as it was. The handle is passed by value, but copies of a
// QSqlDatabase share one connection.
bool insert(QSqlDatabase db, const QVariantList &values, QString *error) {
    QSqlQuery query(db);
    if (!query.prepare(QString::fromLatin1(kInsertAnswerSql))) {
        *error = query.lastError().text();
        return false;
    }
    // Bound by position: the first value goes to the first placeholder, and so on.
    for (const QVariant &value : values) {
        query.addBindValue(value);
    }
    // Success means only that the server raised no error. An id that is already stored also gives
    // true, so whether a row was added has to be read from the table.
    if (!query.exec()) {
        *error = query.lastError().text();
        return false;
    }
    return true;
}
} // namespace

// One server serves all the tests, and Qt Test runs the slots in the order they are declared. What
// one test stores is there for the next: pupilAddsItsOwnAnswersOnce() leaves Anna's single row,
// which the count in pupilReachesNothingElse() and the list in teacherReadsItsOwnClassOnly() rely
// on. A new test that adds rows changes those expectations.
class ServerRolesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pupilAddsItsOwnAnswersOnce();
    void pupilReachesNothingElse_data();
    void pupilReachesNothingElse();
    void teacherReadsItsOwnClassOnly();
    void refusedConnections_data();
    void refusedConnections();

private:
    // Opens a connection as `role` through its configuration file.
    QSqlDatabase connect(const QString &role, const QString &name);
    // Runs `sql` through the test server's psql() and returns the output without surrounding white
    // space. A failure is recorded against the running test, but the caller goes on with whatever
    // output there was.
    QString superuserSays(const QString &sql);

    // Declared before m_server, so it is destroyed after it: the folder is removed only once the
    // server object is gone.
    QTemporaryDir m_dir;
    std::unique_ptr<PgTestServer> m_server;
    // Fixed for the whole run, because the test of a repeated sending needs the same id twice and
    // the test of a taken id needs the one in Ben's row.
    QString m_annaUuid;
    QString m_benUuid;
};

void ServerRolesTest::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_server = std::make_unique<PgTestServer>(m_dir.path());
    QString error;
    QVERIFY2(m_server->start(&error), qPrintable(error));
    // A second class with a pupil and a teacher of its own gives the tests rows that nobody in 7b
    // may see or add to.
    QVERIFY2(m_server->createClass(QStringLiteral("8c"), QStringLiteral("teacher8c"),
                                   {QStringLiteral("cara")}, &error),
             qPrintable(error));
    QVERIFY2(m_server->createClass(QStringLiteral("7b"), QStringLiteral("teacher7b"),
                                   {QStringLiteral("anna"), QStringLiteral("ben")}, &error),
             qPrintable(error));
    // The roles named in the two lists above, all with the same password; connect() counts on
    // that, as it writes kPassword for whichever role it is given.
    for (const char *role : {"anna", "ben", "cara", "teacher7b", "teacher8c"}) {
        QVERIFY2(m_server->setPassword(QString::fromLatin1(role), kPassword, &error),
                 qPrintable(error));
    }
    m_annaUuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_benUuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Ben's and Cara's answers are the superuser's doing, so that Anna has others' rows to
    // try.
    superuserSays(QStringLiteral("INSERT INTO pelomar_answers (uuid, class_name, pupil, local_id,"
                                 " answered_at, difficulty, equation, solve_type, mistake,"
                                 " first_answer, seconds, hint_opened, way, line, hint_level)"
                                 " VALUES ('%1', '7b', 'ben', 1, now(), 1, 'x = 1', 1, 0, true,"
                                 " 1, false, 0, 'x = 1', 0), (gen_random_uuid(), '8c', 'cara', 1,"
                                 " now(), 1, 'x = 2', 1, 0, true, 1, false, 0, 'x = 2', 0);")
                      .arg(m_benUuid));
}

// Drops the connections by name while the server still runs, then stops it. The tests keep their
// handles and queries in local variables, so none is in use here; connectionNames() returns a list
// of its own, which removing entries does not disturb.
void ServerRolesTest::cleanupTestCase() {
    for (const QString &name : QSqlDatabase::connectionNames()) {
        QSqlDatabase::removeDatabase(name);
    }
    QString error;
    QVERIFY2(m_server->stop(&error), qPrintable(error));
}

QString ServerRolesTest::superuserSays(const QString &sql) {
    QString output;
    QString error;
    if (!m_server->psql(sql, &output, &error)) {
        // QVERIFY would not compile here: it leaves the function with a plain return, and this one
        // returns a value.
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    }
    return output.trimmed();
}

// Takes the program's own path: writes the configuration, reads it back with ServerConfig::read()
// and opens it with openClassServer(). On failure the test is marked as failed and the handle
// returned is not open, so callers check isOpen() before they go on. Inside this class the name
// hides QObject::connect().
QSqlDatabase ServerRolesTest::connect(const QString &role, const QString &name) {
    // A folder for each role, since the password file has a fixed name and two roles in one folder
    // would overwrite each other's.
    const QString folder = m_dir.filePath(role);
    QDir().mkpath(folder);
    const QString file = m_server->writeConfig(folder, role, kPassword, false);
    ServerConfig config;
    QString error;
    if (!ServerConfig::read(file, &config, &error)) {
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
        return {};
    }
    QSqlDatabase db;
    if (!openClassServer(config, name, &db, &error)) {
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    }
    return db;
}

// Sends three inserts that all succeed but add one row between them, then compares the whole class
// as the superuser sees it.
void ServerRolesTest::pupilAddsItsOwnAnswersOnce() {
    QSqlDatabase anna = connect(QStringLiteral("anna"), QStringLiteral("anna"));
    QVERIFY(anna.isOpen());
    QString error;
    QVERIFY2(insert(anna, answer(m_annaUuid, QStringLiteral("7b"), 1), &error), qPrintable(error));
    // Sent again, as after a reply that was lost: stored once, and no error.
    QVERIFY2(insert(anna, answer(m_annaUuid, QStringLiteral("7b"), 1), &error), qPrintable(error));
    // An id that is another pupil's leaves that pupil's answer as it was.
    QVERIFY2(insert(anna, answer(m_benUuid, QStringLiteral("7b"), 2), &error), qPrintable(error));
    // One string shows content and number of rows together. A repeat stored twice would add a
    // second "anna 7b 1" part, the taken id stored anew an "anna 7b 2" part, and an overwritten
    // row of Ben's would show 2x + 3 = 7 in place of x = 1. Ben's time was now() when the row was
    // made, so the expected text asks the server for it.
    QCOMPARE(superuserSays(QStringLiteral(
                 "SELECT string_agg(pupil || ' ' || class_name || ' ' || local_id || ' ' ||"
                 " answered_at AT TIME ZONE 'UTC' || ' ' || equation || ' ' || line || ' ' ||"
                 " seconds || ' ' || first_answer, ';' ORDER BY pupil) FROM pelomar_answers"
                 " WHERE class_name = '7b';")),
             QStringLiteral("anna 7b 1 2026-12-30 10:00:00 2x + 3 = 7 2x = 4 3.25 true;"
                            "ben 7b 1 %1 x = 1 x = 1 1 true")
                 .arg(superuserSays(
                     QStringLiteral("SELECT answered_at AT TIME ZONE 'UTC' FROM pelomar_answers"
                                    " WHERE pupil = 'ben';"))));
}

// Each row is one statement run as Anna. The wording of the refusal tells which barrier stopped
// it: "permission denied" comes from missing privileges, "row-level security" from a policy's
// check on a new row.
void ServerRolesTest::pupilReachesNothingElse_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("refusal"); // empty: runs, and `rows` is what it gives
    QTest::addColumn<QString>("rows");
    const QString columns = QStringLiteral(
        "(uuid, class_name, local_id, answered_at, difficulty, equation, solve_type, mistake,"
        " first_answer, seconds, hint_opened, way, line, hint_level)");
    // A fresh id each time, so an insert cannot come to nothing merely because its id is taken.
    const QString values = QStringLiteral(
        "(gen_random_uuid(), '%1', 9, now(), 1, 'x = 1', 1, 0, true, 1, false, 0, 'x = 1', 0)");
    QTest::newRow("others' answers") << QStringLiteral("SELECT pupil FROM pelomar_answers")
                                     << QStringLiteral("permission denied") << QString();
    // The table holds three rows by now, Anna's, Ben's and Cara's. The policy hides the other two
    // without an error, so the count is 1.
    QTest::newRow("own answers' ids only") << QStringLiteral("SELECT count(*) FROM pelomar_answers")
                                           << QString() << QStringLiteral("1");
    QTest::newRow("change") << QStringLiteral("UPDATE pelomar_answers SET mistake = 5")
                            << QStringLiteral("permission denied") << QString();
    QTest::newRow("delete") << QStringLiteral("DELETE FROM pelomar_answers")
                            << QStringLiteral("permission denied") << QString();
    QTest::newRow("empty the table") << QStringLiteral("TRUNCATE pelomar_answers")
                                     << QStringLiteral("permission denied") << QString();
    // Puts pupil in front of the other columns. mid(1, size - 2) takes both brackets off the
    // column list, while mid(1) takes only the opening one off the values, whose closing bracket
    // ends the statement: (pupil, uuid, ...) VALUES ('ben', gen_random_uuid(), '7b', ...).
    QTest::newRow("as another pupil")
        << QStringLiteral("INSERT INTO pelomar_answers (pupil, %1) VALUES ('ben', %2")
               .arg(columns.mid(1, columns.size() - 2), values.arg(QStringLiteral("7b")).mid(1))
        << QStringLiteral("permission denied") << QString();
    // Leaves pupil out, as naming that column is already refused in the row above; this way the
    // statement gets as far as the policy and fails on the class alone.
    QTest::newRow("into another class")
        << QStringLiteral("INSERT INTO pelomar_answers %1 VALUES %2")
               .arg(columns, values.arg(QStringLiteral("8c")))
        << QStringLiteral("row-level security") << QString();
    QTest::newRow("into a class that is not there")
        << QStringLiteral("INSERT INTO pelomar_answers %1 VALUES %2")
               .arg(columns, values.arg(QStringLiteral("9z")))
        << QStringLiteral("row-level security") << QString();
    // Ben is in the same class, and still his row must not appear.
    QTest::newRow("the class list: own rows only")
        << QStringLiteral("SELECT string_agg(class_name || ' ' || pupil, ',') FROM pelomar_pupils")
        << QString() << QStringLiteral("7b anna");
    QTest::newRow("the teachers' list") << QStringLiteral("SELECT * FROM pelomar_teachers")
                                        << QStringLiteral("permission denied") << QString();
    QTest::newRow("add to the class list")
        << QStringLiteral("INSERT INTO pelomar_pupils VALUES ('8c', 'anna')")
        << QStringLiteral("permission denied") << QString();
    QTest::newRow("become the teacher")
        << QStringLiteral("SET ROLE teacher7b") << QStringLiteral("permission denied") << QString();
    // Worded differently because ALTER TABLE asks for ownership of the table, not for a privilege
    // that can be granted.
    QTest::newRow("turn the policies off")
        << QStringLiteral("ALTER TABLE pelomar_answers DISABLE ROW LEVEL SECURITY")
        << QStringLiteral("must be owner") << QString();
}

// Runs the statement of one data row between two identical snapshots, so a statement that is
// refused but leaves a trace fails as well.
void ServerRolesTest::pupilReachesNothingElse() {
    QFETCH(QString, sql);
    QFETCH(QString, refusal);
    QFETCH(QString, rows);
    QSqlDatabase anna = connect(QStringLiteral("anna"), QStringLiteral("anna"));
    QVERIFY(anna.isOpen());
    // Two results in one output. The ids show rows added or removed, mistake shows the UPDATE from
    // the data, and the count covers the class list. The query after the statement has to stay the
    // same as this one.
    const QString before = superuserSays(QStringLiteral(
        "SELECT string_agg(uuid || pupil || class_name || mistake, ',' ORDER BY uuid)"
        " FROM pelomar_answers; SELECT count(*) FROM pelomar_pupils;"));
    QSqlQuery query(anna);
    const bool ran = query.exec(sql);
    if (refusal.isEmpty()) {
        QVERIFY2(ran, qPrintable(query.lastError().text()));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), rows);
    } else {
        QVERIFY2(!ran, qPrintable(sql));
        // Failing is not enough: a typing error in the SQL would fail too, so the server's own
        // text must contain the expected refusal. The texts are PostgreSQL's English ones.
        QVERIFY2(query.lastError().databaseText().contains(refusal),
                 qPrintable(query.lastError().databaseText()));
    }
    QCOMPARE(superuserSays(QStringLiteral(
                 "SELECT string_agg(uuid || pupil || class_name || mistake, ',' ORDER BY uuid)"
                 " FROM pelomar_answers; SELECT count(*) FROM pelomar_pupils;")),
             before);
}

// The policies filter what a teacher reads, so both queries name no class and must still leave out
// Cara of 8c.
void ServerRolesTest::teacherReadsItsOwnClassOnly() {
    QSqlDatabase teacher = connect(QStringLiteral("teacher7b"), QStringLiteral("teacher7b"));
    QVERIFY(teacher.isOpen());
    QSqlQuery query(teacher);
    // With DISTINCT, PostgreSQL accepts in the aggregate's ORDER BY only the expression being
    // aggregated, hence the repeated concatenation.
    QVERIFY2(query.exec(QStringLiteral("SELECT string_agg(DISTINCT class_name || ' ' || pupil, ','"
                                       " ORDER BY class_name || ' ' || pupil) FROM"
                                       " pelomar_answers")),
             qPrintable(query.lastError().text()));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("7b anna,7b ben"));
    QVERIFY(query.exec(QStringLiteral("SELECT string_agg(pupil, ',' ORDER BY pupil) FROM"
                                      " pelomar_pupils")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("anna,ben"));
    // Reading is all a teacher has: neither removing answers nor adding a pupil to the teacher's
    // own class goes through.
    QVERIFY(!query.exec(QStringLiteral("DELETE FROM pelomar_answers")));
    QVERIFY(!query.exec(QStringLiteral("INSERT INTO pelomar_pupils VALUES ('7b', 'cara')")));
}

// `change` is a keyword that refusedConnections() acts on, and `sentence` is a part of the message
// the user must get.
void ServerRolesTest::refusedConnections_data() {
    QTest::addColumn<QString>("change"); // what is done to anna's files
    QTest::addColumn<QString>("sentence");
    QTest::newRow("wrong password")
        << QStringLiteral("password") << QStringLiteral("refused the password of anna");
    QTest::newRow("no password file")
        << QStringLiteral("remove") << QStringLiteral("there is no such file");
    QTest::newRow("readable by others") << QStringLiteral("mode") << QStringLiteral("chmod 600");
    QTest::newRow("empty password file")
        << QStringLiteral("empty") << QStringLiteral("it is empty");
    // The same sentence as for a wrong password, so the message does not tell whether a role
    // exists.
    QTest::newRow("no such role") << QStringLiteral("role")
                                  << QStringLiteral("refused the password of nobody7b");
    QTest::newRow("server stopped")
        << QStringLiteral("stop") << QStringLiteral("cannot be reached");
}

// Writes a good configuration, spoils one thing as `change` says, and expects openClassServer() to
// fail with the right sentence and leave nothing behind.
void ServerRolesTest::refusedConnections() {
    QFETCH(QString, change);
    QFETCH(QString, sentence);
    const QString folder = m_dir.filePath(QStringLiteral("refused"));
    QDir().mkpath(folder);
    const QString role =
        change == QLatin1String("role") ? QStringLiteral("nobody7b") : QStringLiteral("anna");
    const QString wrong = QStringLiteral("not the password");
    const QString file = m_server->writeConfig(
        folder, role, change == QLatin1String("password") ? wrong : kPassword, false);
    const QString passwordFile = folder + QStringLiteral("/pelomar-server.password");
    if (change == QLatin1String("remove")) {
        QVERIFY(QFile::remove(passwordFile));
    } else if (change == QLatin1String("mode")) {
        // Mode 644: the owner's rights are as they should be, and only reading by group and others
        // is added.
        QVERIFY(QFile::setPermissions(passwordFile, QFile::ReadOwner | QFile::WriteOwner |
                                                        QFile::ReadGroup | QFile::ReadOther));
    } else if (change == QLatin1String("empty")) {
        // The file stays in place with no content, which must be told apart from a file that is
        // missing.
        QVERIFY(QFile::resize(passwordFile, 0));
    }
    QString error;
    if (change == QLatin1String("stop")) {
        QVERIFY2(m_server->stop(&error), qPrintable(error));
    }
    ServerConfig config;
    // Reading the configuration succeeds in every row, even with the password file gone, so the
    // refusal under test is that of openClassServer().
    QVERIFY2(ServerConfig::read(file, &config, &error), qPrintable(error));
    QSqlDatabase db;
    const bool opened = openClassServer(config, QStringLiteral("refused"), &db, &error);
    // Started again before any check on the result: a failed check leaves the function at once,
    // and the server would stay down.
    if (change == QLatin1String("stop")) {
        QString restart;
        QVERIFY2(m_server->start(&restart), qPrintable(restart));
    }
    QVERIFY(!opened);
    QVERIFY(!db.isValid());
    // The connection's name must be free again after a failure; the next row opens under the same
    // one.
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("refused")));
    QVERIFY2(error.contains(sentence), qPrintable(error));
    // Messages may be shown or logged, so neither the right password nor the wrong one may appear
    // in them.
    QVERIFY2(!error.contains(kPassword) && !error.contains(wrong), qPrintable(error));
}

QTEST_GUILESS_MAIN(ServerRolesTest)
#include "tst_serverroles.moc"
