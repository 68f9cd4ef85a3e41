// SPDX-License-Identifier: GPL-3.0-or-later
// The class server over the network: the configuration file refuses an unencrypted
// connection before anything is sent, a server with TLS is reached encrypted (and its
// certificate checked when asked), and a server without TLS, or with a certificate that is
// not trusted, is refused with its own sentence.
#include "classserver/ServerConfig.h"
#include "classserver/ServerConnection.h"

#include "ChildProcess.h"
#include "PgTestServer.h"
#include "TestSupport.h"

#include <QDir>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <memory>

namespace {
// Two PostgreSQL servers, one with TLS switched on and one without, are started once and shared by
// the rows of connections(), while configuration() only parses files written to a temporary
// folder. Both tests are driven by tables in which an empty refusal means success and any other
// text must occur in the error. A connection row lets its server write a configuration, overwrites
// the TLS settings, reads the file back and opens the connection. The rows share the LANGUAGE
// variable and the connection name "tls", so a row that connects has to give both back.
const QString kPassword = QStringLiteral("tls pass");

// Writes a configuration of `lines` ("key=value" in [server]) and reads it.
bool readConfig(const QString &folder, const QStringList &lines, ServerConfig *config,
                QString *error) {
    const QString path = folder + QStringLiteral("/pelomar-server.conf");
    // The header puts the lines into [server]: "host=db" and "port=70000" become
    // "[server]\nhost=db\nport=70000\n".
    writeFile(path, ("[server]\n" + lines.join(QLatin1Char('\n')) + '\n').toUtf8());
    return ServerConfig::read(path, config, error);
}
} // namespace

class ServerTlsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void configuration_data();
    void configuration();
    void connections_data();
    void connections();

private:
    // Declared before the servers, so it is destroyed after them: their folders lie inside it.
    QTemporaryDir m_dir;
    std::unique_ptr<PgTestServer> m_tls;
    std::unique_ptr<PgTestServer> m_plain;
    QString m_otherCa;
};

void ServerTlsTest::initTestCase() {
    QVERIFY(m_dir.isValid());
    QString error;
    QDir().mkpath(m_dir.filePath(QStringLiteral("tls")));
    QDir().mkpath(m_dir.filePath(QStringLiteral("plain")));
    m_tls = std::make_unique<PgTestServer>(m_dir.filePath(QStringLiteral("tls")));
    m_tls->setTls(true);
    m_plain = std::make_unique<PgTestServer>(m_dir.filePath(QStringLiteral("plain")));
    // Both servers get the same class, pupil and password, so a row's outcome depends on TLS and
    // not on the account.
    for (PgTestServer *server : {m_tls.get(), m_plain.get()}) {
        QVERIFY2(server->start(&error), qPrintable(error));
        QVERIFY2(server->createClass(QStringLiteral("7b"), QStringLiteral("teacher7b"),
                                     {QStringLiteral("anna")}, &error),
                 qPrintable(error));
        QVERIFY2(server->setPassword(QStringLiteral("anna"), kPassword, &error), qPrintable(error));
    }
    // A certificate authority that did not sign the server's certificate.
    m_otherCa = m_dir.filePath(QStringLiteral("other-ca.crt"));
    // -x509 makes a self-signed certificate instead of a signing request, and -nodes leaves the
    // key without a passphrase, which openssl would otherwise prompt for.
    ChildProcess openssl(QStringLiteral("openssl"),
                         {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                          QStringLiteral("rsa:2048"), QStringLiteral("-nodes"),
                          QStringLiteral("-keyout"), m_dir.filePath(QStringLiteral("other-ca.key")),
                          QStringLiteral("-out"), m_otherCa, QStringLiteral("-days"),
                          QStringLiteral("2"), QStringLiteral("-subj"),
                          QStringLiteral("/CN=localhost")});
    const ChildProcess::Result made = openssl.run();
    // Without this file the "other" rows would meet a missing authority instead of an untrusted
    // one.
    QVERIFY2(made.exitedWith(0), qPrintable(made.describe()));
}

void ServerTlsTest::cleanupTestCase() {
    QString error;
    QVERIFY2(m_tls->stop(&error), qPrintable(error));
    QVERIFY2(m_plain->stop(&error), qPrintable(error));
}

void ServerTlsTest::configuration_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("refusal"); // empty: read
    // Valid except for the host, which the rows add. The class name holds a comma, which QSettings
    // takes as a list separator in an unquoted INI value; configuration() checks that the name
    // still arrives whole.
    const QStringList base = {QStringLiteral("database=school"), QStringLiteral("class=7b, maths"),
                              QStringLiteral("user=anna"), QStringLiteral("password_file=pw")};
    QTest::newRow("network, require by default")
        << base + QStringList{QStringLiteral("host=db.school.example")} << QString();
    QTest::newRow("network, verify-full")
        << base + QStringList{QStringLiteral("host=db.school.example"),
                              QStringLiteral("sslmode=verify-full"),
                              QStringLiteral("ca_file=ca/school.crt")}
        << QString();
    // With these modes libpq may end up unencrypted. Each gives two rows: "prefer" is refused for
    // db.school.example but accepted for /run/postgresql, since a host beginning with a slash is a
    // socket folder and nothing crosses the network.
    for (const char *weak : {"disable", "allow", "prefer"}) {
        QTest::addRow("network, %s", weak)
            << base + QStringList{QStringLiteral("host=db.school.example"),
                                  QStringLiteral("sslmode=") + QLatin1String(weak)}
            << QStringLiteral("needs an encrypted connection");
        QTest::addRow("socket, %s", weak)
            << base + QStringList{QStringLiteral("host=/run/postgresql"),
                                  QStringLiteral("sslmode=") + QLatin1String(weak)}
            << QString();
    }
    QTest::newRow("unknown sslmode")
        << base + QStringList{QStringLiteral("host=db"), QStringLiteral("sslmode=strong")}
        << QStringLiteral("sslmode must be");
    // The quotes belong to the expected text, so the error has to name the missing key itself.
    QTest::newRow("no host") << base << QStringLiteral("\"host\"");
    // Spelled out because the base list already holds a password_file.
    QTest::newRow("no password file")
        << QStringList{QStringLiteral("host=db"), QStringLiteral("database=school"),
                       QStringLiteral("class=7b"), QStringLiteral("user=anna")}
        << QStringLiteral("\"password_file\"");
    // The highest TCP port is 65535.
    QTest::newRow("port out of range")
        << base + QStringList{QStringLiteral("host=db"), QStringLiteral("port=70000")}
        << QStringLiteral("port");
    QTest::newRow("port not a number")
        << base + QStringList{QStringLiteral("host=db"), QStringLiteral("port=fivefour")}
        << QStringLiteral("port");
}

void ServerTlsTest::configuration() {
    QFETCH(QStringList, lines);
    QFETCH(QString, refusal);
    QTemporaryDir folder;
    ServerConfig config;
    QString error;
    const bool read = readConfig(folder.path(), lines, &config, &error);
    if (!refusal.isEmpty()) {
        QVERIFY(!read);
        QVERIFY2(error.contains(refusal), qPrintable(error));
        return;
    }
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(config.className, QStringLiteral("7b, maths"));
    // No accepted row sets a port, so this is the default that reading fills in.
    QCOMPARE(config.port, 5432);
    // Files are named relative to the configuration's folder.
    QCOMPARE(config.passwordFile, folder.filePath(QStringLiteral("pw")));
    // Neither this file nor "pw" exists in the folder: reading must resolve the names without
    // needing the files.
    if (lines.contains(QStringLiteral("ca_file=ca/school.crt"))) {
        QCOMPARE(config.caFile, folder.filePath(QStringLiteral("ca/school.crt")));
    }
}

void ServerTlsTest::connections_data() {
    QTest::addColumn<bool>("tlsServer");
    QTest::addColumn<QString>("sslMode");
    QTest::addColumn<QString>("caFile");   // "server", "other" or none
    QTest::addColumn<QString>("refusal");  // empty: connects, encrypted
    QTest::addColumn<QString>("language"); // of gettext, as a pupil's desktop may set it
    QTest::newRow("require, TLS") << true << QStringLiteral("require") << QString() << QString()
                                  << QString();
    QTest::newRow("verify-full, TLS, its authority")
        << true << QStringLiteral("verify-full") << QStringLiteral("server") << QString()
        << QString();
    // verify-ca checks who signed the certificate but not the host name, so the refusal can only
    // come from the authority.
    QTest::newRow("verify-ca, TLS, another authority")
        << true << QStringLiteral("verify-ca") << QStringLiteral("other")
        << QStringLiteral("certificate was refused") << QString();
    QTest::newRow("require, no TLS")
        << false << QStringLiteral("require") << QString()
        << QStringLiteral("offers no encrypted connection (TLS)") << QString();
    // libpq translates its messages through gettext, so the expected sentence must appear even
    // when libpq's own text is not English.
    QTest::newRow("require, no TLS, in German")
        << false << QStringLiteral("require") << QString()
        << QStringLiteral("offers no encrypted connection (TLS)") << QStringLiteral("de");
    QTest::newRow("verify-ca, another authority, in German")
        << true << QStringLiteral("verify-ca") << QStringLiteral("other")
        << QStringLiteral("certificate was refused") << QStringLiteral("de");
    QTest::newRow("verify-full, no TLS")
        << false << QStringLiteral("verify-full") << QStringLiteral("server")
        << QStringLiteral("offers no encrypted connection (TLS)") << QString();
}

void ServerTlsTest::connections() {
    QFETCH(bool, tlsServer);
    QFETCH(QString, sslMode);
    QFETCH(QString, caFile);
    QFETCH(QString, refusal);
    QFETCH(QString, language);
    // Kept apart from the value, because an unset variable and an empty one compare equal once
    // read.
    const bool hadLanguage = qEnvironmentVariableIsSet("LANGUAGE");
    const QByteArray previousLanguage = qgetenv("LANGUAGE");
    // An empty language is set too: gettext treats it as none, which shuts out the value of the
    // desktop running the test.
    qputenv("LANGUAGE", language.toLatin1());
    // A failing QVERIFY returns from the function at once, so only a guard restores the variable
    // on every way out.
    const auto restore = qScopeGuard([&] {
        if (hadLanguage) {
            qputenv("LANGUAGE", previousLanguage);
        } else {
            qunsetenv("LANGUAGE");
        }
    });
    PgTestServer *server = tlsServer ? m_tls.get() : m_plain.get();
    QTemporaryDir folder;
    const QString file =
        server->writeConfig(folder.path(), QStringLiteral("anna"), kPassword, true);
    QVERIFY(!file.isEmpty());
    {
        // The block ends the life of the settings object, whose destructor writes the changes to
        // disk before the file is read below.
        QSettings settings(file, QSettings::IniFormat);
        settings.setIniCodec(QTextCodec::codecForName("UTF-8"));
        settings.setValue(QStringLiteral("server/sslmode"), sslMode);
        // "server" means the TLS server's authority even in the row that connects to the plain
        // server.
        settings.setValue(QStringLiteral("server/ca_file"),
                          caFile == QLatin1String("server")  ? m_tls->caFile()
                          : caFile == QLatin1String("other") ? m_otherCa
                                                             : QString());
    }
    ServerConfig config;
    QString error;
    QVERIFY2(ServerConfig::read(file, &config, &error), qPrintable(error));
    // Over a local socket the weaker modes are allowed, so such a row would prove nothing about
    // the network.
    QVERIFY(!config.localSocket());
    QSqlDatabase db;
    const bool opened = openClassServer(config, QStringLiteral("tls"), &db, &error);
    if (!refusal.isEmpty()) {
        QVERIFY(!opened);
        QVERIFY2(error.contains(refusal), qPrintable(error));
        // The error may be shown to a pupil, so it must not carry the password.
        QVERIFY(!error.contains(kPassword));
        return;
    }
    QVERIFY2(opened, qPrintable(error));
    {
        // Asks the server about this very session instead of relying on the client's settings. The
        // block destroys the query before its connection is removed.
        QSqlQuery query(db);
        QVERIFY(
            query.exec(QStringLiteral("SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()")));
        QVERIFY(query.next());
        QVERIFY(query.value(0).toBool());
    }
    db.close();
    // removeDatabase() expects no copy of the connection to be left, so the handle is emptied
    // first; the next row can then use the name again.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("tls"));
}

QTEST_GUILESS_MAIN(ServerTlsTest)
#include "tst_servertls.moc"
