// SPDX-License-Identifier: GPL-3.0-or-later
// The class server's set-up script on a server of the test's own: a second run changes
// nothing, names reach the server as written whatever they hold, and a list that would make
// an administrator or a teacher a pupil changes nothing at all.
#include "PgTestServer.h"
#include "TestSupport.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// Everything the script makes: roles and memberships, tables, indexes, policies,
// privileges and the class lists.
const char *const kStateSql = R"(
SELECT 'role', rolname, rolcanlogin, rolsuper, rolcreaterole, rolinherit,
       coalesce((SELECT string_agg(g.rolname, ',' ORDER BY g.rolname) FROM pg_auth_members m
                 JOIN pg_roles g ON g.oid = m.roleid WHERE m.member = r.oid), '')
  FROM pg_roles r WHERE rolname NOT LIKE 'pg\_%' ORDER BY rolname;
SELECT 'column', table_name, column_name, data_type, is_nullable, coalesce(column_default, '')
  FROM information_schema.columns WHERE table_schema = 'public' ORDER BY 2, 3;
SELECT 'index', tablename, indexname, indexdef FROM pg_indexes WHERE schemaname = 'public'
  ORDER BY 2, 3;
SELECT 'policy', tablename, policyname, cmd, roles::text, coalesce(qual, ''),
       coalesce(with_check, '') FROM pg_policies ORDER BY 2, 3;
SELECT 'rls', relname, relrowsecurity FROM pg_class WHERE relname LIKE 'pelomar\_%'
  AND relkind = 'r' ORDER BY 2;
SELECT 'grant', c.relname, coalesce(c.relacl::text, ''),
       coalesce((SELECT string_agg(a.attname || '=' || a.attacl::text, ';' ORDER BY a.attnum)
                 FROM pg_attribute a WHERE a.attrelid = c.oid AND a.attacl IS NOT NULL), '')
  FROM pg_class c WHERE c.relname LIKE 'pelomar\_%' AND c.relkind = 'r' ORDER BY 2;
SELECT 'trigger', tgname, pg_get_triggerdef(oid) FROM pg_trigger WHERE NOT tgisinternal
  ORDER BY 2;
SELECT 'function', proname, md5(prosrc), prosecdef, coalesce(proacl::text, ''), proconfig::text
  FROM pg_proc WHERE proname LIKE 'pelomar\_%' ORDER BY 2;
SELECT 'pupil', class_name, pupil FROM pelomar_pupils ORDER BY 2, 3;
SELECT 'teacher', class_name, teacher FROM pelomar_teachers ORDER BY 2, 3;
)";
} // namespace

// The tests build on one another on a single server, in the order declared.
// secondRunChangesNothing() makes class 7b, namesAreStoredAsWritten() leaves that class out and
// expects no answers yet, totalsFollowTheAnswers() adds answers for Anna and Ben, and the refused
// lists need teacher7b and anna to have their roles already.
class ServerScriptTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void secondRunChangesNothing();
    void namesAreStoredAsWritten();
    void totalsFollowTheAnswers();
    void refusedListsChangeNothing_data();
    void refusedListsChangeNothing();

private:
    // The output of kStateSql as one text, to be compared before and after. Each line starts with
    // its kind, as in "pupil|7b|ben", so single facts can be searched for. No object ids are
    // selected: something dropped and made again in the same form looks unchanged.
    QString state();

    QTemporaryDir m_dir;
    std::unique_ptr<PgTestServer> m_server;
};

void ServerScriptTest::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_server = std::make_unique<PgTestServer>(m_dir.path());
    QString error;
    QVERIFY2(m_server->start(&error), qPrintable(error));
}

void ServerScriptTest::cleanupTestCase() {
    QString error;
    QVERIFY2(m_server->stop(&error), qPrintable(error));
}

QString ServerScriptTest::state() {
    QString output;
    QString error;
    if (!m_server->psql(QString::fromUtf8(kStateSql), &output, &error)) {
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    }
    return output;
}

// Takes a snapshot after the first run and compares it with one after an identical second run.
void ServerScriptTest::secondRunChangesNothing() {
    const QStringList pupils = {QStringLiteral("anna"), QStringLiteral("ben")};
    QString error;
    QVERIFY2(
        m_server->createClass(QStringLiteral("7b"), QStringLiteral("teacher7b"), pupils, &error),
        qPrintable(error));
    const QString first = state();
    // The fields are login, superuser, may create roles, inherits, then the groups: Anna can log
    // in, has no administrative rights and belongs to pelomar_pupil. These checks also keep the
    // comparison below from passing on two snapshots that lack the class.
    QVERIFY(first.contains(QLatin1String("role|anna|t|f|f|t|pelomar_pupil")));
    QVERIFY(first.contains(QLatin1String("role|teacher7b|t|f|f|t|pelomar_teacher")));
    QVERIFY(first.contains(QLatin1String("pupil|7b|ben")));
    QVERIFY(first.contains(QLatin1String("teacher|7b|teacher7b")));
    QVERIFY(first.contains(QLatin1String("rls|pelomar_answers|t")));
    QVERIFY2(
        m_server->createClass(QStringLiteral("7b"), QStringLiteral("teacher7b"), pupils, &error),
        qPrintable(error));
    QCOMPARE(state(), first);
}

// Creates a class from names full of special characters, then checks the stored lists, the roles
// and the tables. A name taken as SQL anywhere on the way would break one of the three.
void ServerScriptTest::namesAreStoredAsWritten() {
    // Quotes of SQL and of psql, a statement, psql's own variable syntax, format()'s
    // placeholders, a backslash and letters beyond ASCII.
    const QString className = QStringLiteral("8c'; DROP TABLE pelomar_pupils; --");
    const QString teacher = QStringLiteral("Frau Müller \"Deutsch\"");
    const QStringList pupils = {
        QStringLiteral("O'Brien; DROP TABLE pelomar_answers;--"),
        QStringLiteral("Zoë \"Z\" \\ back"),
        QStringLiteral(":'class' :\"teacher\" %I %L $1"),
        QStringLiteral("李小龙"),
        QStringLiteral("Ana María ; SELECT 1"),
    };
    QString error;
    QVERIFY2(m_server->createClass(className, teacher, pupils, &error), qPrintable(error));
    QString output;
    // COLLATE "C" orders by bytes, independent of the server's locale, so the test can work out
    // the same order itself.
    QVERIFY2(m_server->psql(QStringLiteral("SELECT class_name || '|' || pupil FROM pelomar_pupils"
                                           " WHERE class_name <> '7b' ORDER BY pupil COLLATE "
                                           "\"C\";"),
                            &output, &error),
             qPrintable(error));
    QStringList expected;
    for (const QString &pupil : pupils) {
        expected << className + QLatin1Char('|') + pupil;
    }
    // Compares UTF-8 bytes, as the "C" collation does. The class name in front is the same for
    // all, so the pupils decide: the one starting with a colon, then Ana, O'Brien, Zoë and 李小龙.
    std::sort(expected.begin(), expected.end(),
              [](const QString &a, const QString &b) { return a.toUtf8() < b.toUtf8(); });
    QCOMPARE(output.split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
    // Each name is a role of its own, named exactly so, and both tables are still there.
    for (const QString &role : pupils + QStringList{teacher}) {
        // Within \set's single quotes psql reads a backslash as an escape and two quotes as one,
        // so both are doubled: O'Brien is written O''Brien. :'name' then has psql quote the value
        // as an SQL literal. The line break matters, as it ends the \set command. QString(role)
        // makes a copy because replace() changes the string it is called on.
        QVERIFY2(m_server->psql(QStringLiteral("\\set name '%1'\n"
                                               "SELECT count(*) FROM pg_roles WHERE rolname = "
                                               ":'name' AND rolcanlogin;")
                                    .arg(QString(role)
                                             .replace(QLatin1Char('\\'), QLatin1String("\\\\"))
                                             .replace(QLatin1Char('\''), QLatin1String("''"))),
                                &output, &error),
                 qPrintable(error));
        QCOMPARE(output.trimmed(), QStringLiteral("1"));
    }
    // Fails with an error if the DROP TABLE in a pupil's name was run.
    QVERIFY2(
        m_server->psql(QStringLiteral("SELECT count(*) FROM pelomar_answers;"), &output, &error),
        qPrintable(error));
    QCOMPARE(output.trimmed(), QStringLiteral("0"));
}

// The class view's running totals, also for answers that were there before the script ran
// (an older set-up) and for answers an administrator removes.
void ServerScriptTest::totalsFollowTheAnswers() {
    // Like the other helpers that return a value, it records a failure and carries on; the
    // comparison that follows then fails too.
    const auto says = [&](const QString &sql) {
        QString output;
        QString error;
        if (!m_server->psql(sql, &output, &error)) {
            QTest::qFail(qPrintable(error), __FILE__, __LINE__);
        }
        return output.trimmed();
    };
    // %1 is a pupil as a quoted SQL literal and %2 the number of answers. Answer i is dated i
    // hours after 10:00 UTC on 1 December, so three answers fall at 11, 12 and 13 o'clock.
    const QString insert = QStringLiteral(
        "INSERT INTO pelomar_answers (uuid, class_name, pupil, local_id, answered_at, difficulty,"
        " equation, solve_type, mistake, first_answer, seconds, hint_opened, way, line,"
        " hint_level) SELECT gen_random_uuid(), '7b', %1, i, timestamptz '2026-12-01 10:00Z' +"
        " i * interval '1 hour', 1, 'x = 1', 1, 0, true, 1, false, 0, 'x = 1', 0"
        " FROM generate_series(1, %2) AS i;");
    // Gives "pupil count day hour" for each row of the totals, with '-' where there is no last
    // answer.
    const QString totals = QStringLiteral(
        "SELECT string_agg(pupil || ' ' || answers || ' ' || coalesce(to_char(last_answered_at"
        " AT TIME ZONE 'UTC', 'DD HH24'), '-'), ',' ORDER BY pupil) FROM pelomar_pupil_totals;");
    says(insert.arg(QStringLiteral("'anna'")).arg(3) + insert.arg(QStringLiteral("'ben'")).arg(2));
    QCOMPARE(says(totals), QStringLiteral("anna 3 01 13,ben 2 01 12"));
    // Removes Anna's latest answer, so lowering the count is not enough: the time of the last one
    // has to go back from 13 to 12.
    says(QStringLiteral("DELETE FROM pelomar_answers WHERE pupil = 'anna' AND local_id = 3;"));
    QCOMPARE(says(totals), QStringLiteral("anna 2 01 12,ben 2 01 12"));
    // Made anew from the answers, as for answers stored before the totals were kept.
    says(QStringLiteral("DROP TABLE pelomar_pupil_totals;"));
    QString error;
    // The class exists already; running the script for it again must bring the dropped table back,
    // filled from the four answers still stored.
    QVERIFY2(m_server->createClass(QStringLiteral("7b"), QStringLiteral("teacher7b"),
                                   {QStringLiteral("anna"), QStringLiteral("ben")}, &error),
             qPrintable(error));
    QCOMPARE(says(totals), QStringLiteral("anna 2 01 12,ben 2 01 12"));
    // TRUNCATE does not fire triggers for deleted rows, so the totals must follow it separately.
    says(QStringLiteral("TRUNCATE pelomar_answers;"));
    // string_agg over no rows is NULL, which arrives as empty text. A row left with a count of 0
    // would show up here.
    QCOMPARE(says(totals), QString());
}

void ServerScriptTest::refusedListsChangeNothing_data() {
    QTest::addColumn<QString>("teacher");
    QTest::addColumn<QStringList>("pupils");
    QTest::addColumn<QString>("why");
    // This object is never started; it is made only to ask for the superuser's name.
    const QString su = PgTestServer(m_dir.path()).superuser();
    // The valid name cara comes first, so a script that stopped halfway would leave her role
    // behind and the snapshots would differ.
    QTest::newRow("the superuser as a pupil")
        << QStringLiteral("teacher9") << QStringList{QStringLiteral("cara"), su}
        << QStringLiteral("administrative rights");
    QTest::newRow("a teacher as a pupil")
        << QStringLiteral("teacher9")
        << QStringList{QStringLiteral("cara"), QStringLiteral("teacher7b")}
        << QStringLiteral("pelomar_teacher");
    // Anna has been a pupil of 7b since the first test, and one role may not be both.
    QTest::newRow("a pupil as the teacher")
        << QStringLiteral("anna") << QStringList{QStringLiteral("cara")}
        << QStringLiteral("pelomar_pupil");
    QTest::newRow("a group as a pupil")
        << QStringLiteral("teacher9") << QStringList{QStringLiteral("pelomar_teacher")}
        << QStringLiteral("pelomar_teacher");
    // 64 letters are one byte more than PostgreSQL keeps of a name; it would cut the rest off, and
    // the role would not be called what the list says.
    QTest::newRow("a name longer than a role's")
        << QStringLiteral("teacher9") << QStringList{QString(64, QLatin1Char('x'))}
        << QStringLiteral("63 bytes");
}

// Class 9a is new in every row, so anything the failed run leaves behind, be it a role, a
// membership or a list entry, makes the two snapshots differ.
void ServerScriptTest::refusedListsChangeNothing() {
    QFETCH(QString, teacher);
    QFETCH(QStringList, pupils);
    QFETCH(QString, why);
    const QString before = state();
    QString error;
    QVERIFY(!m_server->createClass(QStringLiteral("9a"), teacher, pupils, &error));
    // The message must name the reason the row expects, so that a run failing on something else
    // does not pass.
    QVERIFY2(error.contains(why), qPrintable(error));
    QCOMPARE(state(), before);
}

QTEST_GUILESS_MAIN(ServerScriptTest)
#include "tst_serverscript.moc"
