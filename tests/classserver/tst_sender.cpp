// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's side of the class server against a real one: every fault that keeps the answers
// from the server says why in the window's notice while play goes on and the answers wait in
// the history's outbox, and they reach the server once the fault is mended; closing gives the
// sending a second at most and the next start sends the rest; without a configuration nothing
// of it is made.
#include "app/CommandLine.h"
#include "app/Session.h"
#include "classserver/AnswerSender.h"
#include "play/Controller.h"

#include "PgTestServer.h"
#include "PupilFixture.h"
#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// Every notice starts with this text and ends with the reason, so the cases can check the reason
// apart from it.
const QString kNotice = QStringLiteral(
    "Answers are kept on this computer and sent when the class server can be reached: ");
const QString kClass = QStringLiteral("5a");

// For pupil1 this gives "pass of pupil1; 'x'". The spaces, the semicolon and the quotes have to
// survive both setPassword and the password file, or the login fails.
QString passwordOf(const QString &role) {
    return QStringLiteral("pass of %1; 'x'").arg(role);
}

// The change is on disk when this returns, because QSettings writes in its destructor. A sender
// that is already running can therefore find it at its next try.
void setKey(const QString &config, const QString &key, const QString &value) {
    QSettings settings(config, QSettings::IniFormat);
    settings.setValue(QStringLiteral("server/") + key, value);
}

// Plays `steps` steps; the answers given.
int play(Controller &c, int steps) {
    int answers = 0;
    for (int i = 0; i < steps; ++i) {
        // A step gives one answer or two, depending on whether it has a wrong button, so three
        // steps make three to six answers. The cases must compare with this sum, not with `steps`.
        answers += PupilFixture::answerStep(c);
    }
    return answers;
}
} // namespace

// All cases share one server, started in initTestCase with TLS on. What keeps them apart is a new
// pupil and a new folder for each case or data row that sends, so each can demand the exact list
// of answers. A case that stops the server or changes its TLS setting has to put it back before it
// ends, because the next one expects it running.
class SenderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void faultsWaitUntilMended_data();
    void faultsWaitUntilMended();
    void pauseGrowsAfterEachFailure();
    void closing_data();
    void closing();
    void noticeInTheWindow();
    void withoutConfigurationNothingChanges();
    void serverOption();

private:
    // A pupil of the class no other case has used.
    QString nextPupil() { return QStringLiteral("pupil%1").arg(++m_pupils); }
    // The pupil's answers on the server are those of its history after `skip`, in order.
    void checkServerHas(const QString &pupil, const QString &folder, int skip = 0);

    // Declared before m_server, so it is destroyed after it: the server goes while its folder
    // still exists.
    QTemporaryDir m_dir;
    std::unique_ptr<PgTestServer> m_server;
    // Raised before use, so the first name is pupil1, where the loop in initTestCase begins.
    int m_pupils = 0;
};

void SenderTest::initTestCase() {
    QmlWarningGuard::install();
    QVERIFY(m_dir.isValid());
    m_server = std::make_unique<PgTestServer>(m_dir.filePath(QStringLiteral("server")));
    // The setting is made while the server is down, as in the "no tls" fault, which stops the
    // server before it changes this.
    m_server->setTls(true);
    QString error;
    QVERIFY2(m_server->start(&error), qPrintable(error));
    QStringList pupils;
    // Twelve is exactly what the cases take: 7 rows of faults, 1 for the pause, 2 rows of closing,
    // 1 for the notice and 1 for the option. Another case or row that calls nextPupil() needs a
    // higher limit, or its role does not exist on the server.
    for (int i = 1; i <= 12; ++i) {
        pupils.append(QStringLiteral("pupil%1").arg(i));
    }
    QVERIFY2(m_server->createClass(kClass, QStringLiteral("teacher_5a"), pupils, &error),
             qPrintable(error));
    for (const QString &pupil : pupils) {
        QVERIFY2(m_server->setPassword(pupil, passwordOf(pupil), &error), qPrintable(error));
    }
}

// A failed check returns from this method only, not from the case that called it; the callers wrap
// the call in CHECKED.
void SenderTest::checkServerHas(const QString &pupil, const QString &folder, int skip) {
    QString error;
    const QList<PupilFixture::Answer> onServer =
        PupilFixture::serverAnswers(*m_server, pupil, &error);
    // serverAnswers returns an empty list both when the query fails and when there are no rows;
    // only the error tells them apart.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // With 3 answers to skip out of 9, the rows 4 to 9 by local id remain.
    const QList<PupilFixture::Answer> local = PupilFixture::localAnswers(folder).mid(skip);
    // Two empty lists would be equal, and the case would pass without anything having been sent.
    QVERIFY(!local.isEmpty());
    // Compared ahead of the lists because a failure here prints both counts.
    QCOMPARE(onServer.size(), local.size());
    QVERIFY(onServer == local);
    // outboxCount gives -1 when the history cannot be read, so that fails here too.
    QCOMPARE(PupilFixture::outboxCount(folder), 0);
}

void SenderTest::faultsWaitUntilMended_data() {
    // `fault` picks the branches that break and mend, so its spelling must match them. `tcp` goes
    // to writeConfig, and `says` is the part of the notice that gives the reason.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("tcp");
    QTest::addColumn<QString>("says");
    QTest::newRow("wrong password") << "password" << false << "refused the password";
    QTest::newRow("no password file") << "no file" << false << "there is no such file";
    QTest::newRow("password file readable by others")
        << "readable" << false << "other users may read it";
    // The two TLS rows need TCP, because PostgreSQL does not use TLS on a Unix socket.
    QTest::newRow("server without TLS") << "no tls" << true << "no encrypted connection (TLS)";
    QTest::newRow("certificate of another authority")
        << "certificate" << true << "its certificate was refused";
    QTest::newRow("server stopped") << "stopped" << false << "cannot be reached";
    QTest::newRow("configuration without a user")
        << "configuration" << false << "the key \"user\" of the group [server] is missing";
}

// One fault is made before the sender exists and mended while the same sender runs on. Passing
// therefore needs a sender that looks at its configuration, password file and certificate file
// again on later tries, without a restart.
void SenderTest::faultsWaitUntilMended() {
    QFETCH(QString, fault);
    QFETCH(bool, tcp);
    QFETCH(QString, says);
    const QString pupil = nextPupil();
    ScopedWorkingDir dir;
    // Every row starts from a working configuration, so the one thing its branch damages is the
    // only reason for the failure.
    const QString config = m_server->writeConfig(dir.path(), pupil, passwordOf(pupil), tcp);
    QVERIFY(!config.isEmpty());
    const QString passwordFile = dir.filePath(QStringLiteral("pelomar-server.password"));
    QString error;
    if (fault == QLatin1String("password")) {
        QVERIFY(
            !m_server->writeConfig(dir.path(), pupil, QStringLiteral("guessed"), tcp).isEmpty());
    } else if (fault == QLatin1String("no file")) {
        QVERIFY(QFile::remove(passwordFile));
    } else if (fault == QLatin1String("readable")) {
        // This is mode 0644; mending goes back to 0600.
        QVERIFY(QFile::setPermissions(passwordFile, QFile::ReadOwner | QFile::WriteOwner |
                                                        QFile::ReadGroup | QFile::ReadOther));
    } else if (fault == QLatin1String("no tls")) {
        QVERIFY2(m_server->stop(&error), qPrintable(error));
        m_server->setTls(false);
        QVERIFY2(m_server->start(&error), qPrintable(error));
    } else if (fault == QLatin1String("certificate")) {
        const QString otherKey = dir.filePath(QStringLiteral("other.key"));
        const QString otherCa = dir.filePath(QStringLiteral("other-ca.pem"));
        // Makes a self-signed authority that never signed the server's certificate. With -nodes
        // the key has no passphrase, so openssl does not stop to ask for one.
        QCOMPARE(QProcess::execute(QStringLiteral("openssl"),
                                   {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                                    "-subj", "/CN=another authority", "-keyout", otherKey, "-out",
                                    otherCa}),
                 0);
        // verify-ca checks that the certificate comes from an authority in ca_file, but not the
        // host name, so only the authority can be at fault.
        setKey(config, QStringLiteral("sslmode"), QStringLiteral("verify-ca"));
        setKey(config, QStringLiteral("ca_file"), otherCa);
    } else if (fault == QLatin1String("stopped")) {
        QVERIFY2(m_server->stop(&error), qPrintable(error));
    } else if (fault == QLatin1String("configuration")) {
        // The object ends with this branch, which writes the file before the sender reads it.
        QSettings settings(config, QSettings::IniFormat);
        settings.remove(QStringLiteral("server/user"));
    }

    // Made before the sender and so destroyed after it, because the sender works on the history
    // database this object owns.
    Controller c;
    AnswerSender sender(*c.historyDatabase(), config);
    int answers = play(c, 3);
    // The waiting runs the event loop, in which the sender gets to try and fail.
    QTRY_VERIFY_WITH_TIMEOUT(!sender.problem().isEmpty(), 15000);
    const QString notice = sender.problem();
    qInfo().noquote() << notice;
    QVERIFY2(notice.startsWith(kNotice) && notice.contains(says), qPrintable(notice));
    QVERIFY(!notice.contains(passwordOf(pupil)));
    // Play goes on, and every answer waits in the history and its outbox.
    answers += play(c, 3);
    // The same number in both places: nothing was lost from the history and nothing left the
    // outbox early.
    QCOMPARE(PupilFixture::localAnswers(dir.path()).size(), answers);
    QCOMPARE(PupilFixture::outboxCount(dir.path()), answers);
    QCOMPARE(sender.sent(), 0);
    // Only a lower bound, because more tries may have failed by now and doubled the pause.
    QVERIFY(sender.pauseMs() >= 1000);

    // writeConfig writes the configuration and the password file anew, which mends all three of
    // these faults.
    if (fault == QLatin1String("password") || fault == QLatin1String("no file") ||
        fault == QLatin1String("configuration")) {
        QVERIFY(!m_server->writeConfig(dir.path(), pupil, passwordOf(pupil), tcp).isEmpty());
    } else if (fault == QLatin1String("readable")) {
        QVERIFY(QFile::setPermissions(passwordFile, QFile::ReadOwner | QFile::WriteOwner));
    } else if (fault == QLatin1String("no tls")) {
        QVERIFY2(m_server->stop(&error), qPrintable(error));
        m_server->setTls(true);
        QVERIFY2(m_server->start(&error), qPrintable(error));
    } else if (fault == QLatin1String("certificate")) {
        // sslmode stays at verify-ca, so the sending that follows also shows that the right
        // authority is accepted.
        setKey(config, QStringLiteral("ca_file"), m_server->caFile());
    } else if (fault == QLatin1String("stopped")) {
        QVERIFY2(m_server->start(&error), qPrintable(error));
    }
    // Mending does not wake the sender; its next try may come only when the current pause ends,
    // hence the long limit.
    QTRY_VERIFY_WITH_TIMEOUT(sender.allSent(), 20000);
    QCOMPARE(sender.problem(), QString());
    QCOMPARE(sender.sent(), answers);
    CHECKED(checkServerHas(pupil, dir.path()));
}

void SenderTest::pauseGrowsAfterEachFailure() {
    // The server is down: each failed try doubles the pause, and answers given meanwhile
    // wait for its end instead of trying at once; the first try after the server is back
    // sends them all, and the pause starts again from a second.
    const QString pupil = nextPupil();
    ScopedWorkingDir dir;
    const QString config = m_server->writeConfig(dir.path(), pupil, passwordOf(pupil), false);
    QString error;
    // Down before the sender is made, so that its very first try fails and the count of pauses
    // starts at one second.
    QVERIFY2(m_server->stop(&error), qPrintable(error));
    Controller c;
    AnswerSender sender(*c.historyDatabase(), config);
    int answers = play(c, 1);
    QTRY_COMPARE_WITH_TIMEOUT(sender.pauseMs(), 1000, 5000);
    // The second try comes when the first pause of 1000 ms ends, well within the 3000 ms allowed
    // here.
    QTRY_COMPARE_WITH_TIMEOUT(sender.pauseMs(), 2000, 3000);
    answers += play(c, 2);
    // 300 ms lies well inside the pause of 2000 ms. If the new answers had started a try at once,
    // it would have failed by now and the pause would read 4000.
    QTest::qWait(300);
    QCOMPARE(sender.pauseMs(), 2000);
    QTRY_COMPARE_WITH_TIMEOUT(sender.pauseMs(), 4000, 4000);
    QVERIFY2(m_server->start(&error), qPrintable(error));
    // The pause of 4000 ms has just begun, so the successful try is due in about four seconds.
    QTRY_VERIFY_WITH_TIMEOUT(sender.allSent(), 10000);
    // Zero means that no failure is being waited out.
    QCOMPARE(sender.pauseMs(), 0);
    QCOMPARE(sender.sent(), answers);
    CHECKED(checkServerHas(pupil, dir.path()));
}

void SenderTest::closing_data() {
    QTest::addColumn<bool>("silent");
    QTest::newRow("server stopped") << false;
    // It takes the connection and never answers: the connection would wait for it for
    // seconds.
    QTest::newRow("server that never answers") << true;
}

// Three Controllers follow one another on the same folder: one without a sender, one whose sender
// cannot deliver and is closed, and one whose sender finds the waiting answers. The blocks end
// each before the next opens the history.
void SenderTest::closing() {
    QFETCH(bool, silent);
    const QString pupil = nextPupil();
    ScopedWorkingDir dir;
    // Answers given before a class server was configured stay on this computer only.
    int before = 0;
    {
        Controller c;
        before = play(c, 2);
    }
    // Without a sender the answers go to the history but not to the outbox, so no later start
    // sends them.
    QCOMPARE(PupilFixture::outboxCount(dir.path()), 0);

    const QString config = m_server->writeConfig(dir.path(), pupil, passwordOf(pupil), false);
    QVERIFY(!config.isEmpty());
    QString error;
    // Lives to the end of the case, so the port stays open while the sender is closed. Nothing
    // here reads from it or writes to it.
    QTcpServer listener;
    if (silent) {
        QVERIFY(listener.listen(QHostAddress::LocalHost));
        setKey(config, QStringLiteral("host"), QStringLiteral("127.0.0.1"));
        setKey(config, QStringLiteral("port"), QString::number(listener.serverPort()));
        // With this mode the client asks for TLS first and waits for the reply, which never comes.
        setKey(config, QStringLiteral("sslmode"), QStringLiteral("require"));
    } else {
        QVERIFY2(m_server->stop(&error), qPrintable(error));
    }
    int answers = 0;
    qint64 closingMs = 0;
    {
        Controller c;
        // Held by pointer so that it can be destroyed alone, and timed, while the Controller and
        // its database are still there.
        auto sender = std::make_unique<AnswerSender>(*c.historyDatabase(), config);
        answers = play(c, 4);
        // The sender is trying (the silent server holds its connection) or pausing.
        QTest::qWait(300);
        QCOMPARE(sender->sent(), 0);
        QElapsedTimer clock;
        clock.start();
        sender.reset();
        closingMs = clock.elapsed();
    }
    qInfo() << "closing took" << closingMs << "ms";
    // One second for the sending and 200 ms of margin for the rest of the closing.
    QVERIFY2(closingMs <= 1200, qPrintable(QString::number(closingMs)));
    // With 3 answers from before and 6 now, the history holds 9 and the outbox 6.
    QCOMPARE(PupilFixture::localAnswers(dir.path()).size(), before + answers);
    QCOMPARE(PupilFixture::outboxCount(dir.path()), answers);

    // The next start sends them.
    if (silent) {
        // Puts back the host, port and sslmode that pointed at the listener; the real server has
        // been running all along in this row.
        QVERIFY(!m_server->writeConfig(dir.path(), pupil, passwordOf(pupil), false).isEmpty());
    } else {
        QVERIFY2(m_server->start(&error), qPrintable(error));
    }
    {
        Controller c;
        AnswerSender sender(*c.historyDatabase(), config);
        // Nothing is played here, so the sender has to find the rows left in the outbox by itself.
        QTRY_VERIFY_WITH_TIMEOUT(sender.allSent(), 15000);
        QCOMPARE(sender.sent(), answers);
    }
    // The answers from before the configuration are left out, since the server must not have them.
    CHECKED(checkServerHas(pupil, dir.path(), before));
}

void SenderTest::noticeInTheWindow() {
    // The pupil's folder holds the configuration, as pelomar-server.conf; the password in the
    // password file is not the server's.
    const QString pupil = nextPupil();
    ScopedWorkingDir dir;
    QVERIFY(!m_server->writeConfig(dir.path(), pupil, QStringLiteral("guessed"), false).isEmpty());
    QmlWarningGuard::clear();
    // No server file is passed, so the Session has to find the configuration in the working
    // folder.
    Session session;
    QQuickWindow *window = session.window();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window, 30000));
    AnswerSender *sender = session.answerSender();
    QVERIFY(sender);
    QQuickItem *notice = TestUi::findItem(window, QStringLiteral("serverNotice"));
    QQuickItem *text = TestUi::findItem(window, QStringLiteral("serverNoticeText"));
    QVERIFY(notice && text);
    // The notice is in the document from the start; it may show only after a try has failed.
    QVERIFY(!notice->isVisible());
    const int answers = play(*session.controller(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), 15000);
    // The whole text is compared here, not just a part. The server is named by its socket folder
    // because the configuration was written without TCP.
    QCOMPARE(text->property("text").toString(),
             kNotice + QStringLiteral("The class server %1 refused the password of %2.")
                           .arg(m_server->socketDir(), pupil));
    QVERIFY(notice->height() > 0);

    QVERIFY(!m_server->writeConfig(dir.path(), pupil, passwordOf(pupil), false).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisible(), 20000);
    // Being invisible is not enough: an item that kept its height would leave a gap in the window.
    QCOMPARE(notice->height(), 0.0);
    QCOMPARE(sender->sent(), answers);
    CHECKED(checkServerHas(pupil, dir.path()));
    QCOMPARE(QmlWarningGuard::warnings(), QStringList());
}

void SenderTest::withoutConfigurationNothingChanges() {
    ScopedWorkingDir dir;
    QmlWarningGuard::clear();
    Session session;
    QQuickWindow *window = session.window();
    QVERIFY(window);
    // Checked before playing, since the counts below rest on there being no sender.
    QVERIFY(!session.answerSender());
    QQuickItem *notice = TestUi::findItem(window, QStringLiteral("serverNotice"));
    QVERIFY(notice);
    const int answers = play(*session.controller(), 2);
    // Gives the event loop time to show a notice, if anything were to raise one.
    QTest::qWait(100);
    QVERIFY(!notice->isVisible());
    QCOMPARE(PupilFixture::localAnswers(dir.path()).size(), answers);
    QCOMPARE(PupilFixture::outboxCount(dir.path()), 0);
    QCOMPARE(QmlWarningGuard::warnings(), QStringList());
}

void SenderTest::serverOption() {
    // --server names a configuration outside the learner's folder, relative to the folder
    // pelomar is started from, and the trainer sends to that server.
    const QString pupil = nextPupil();
    ScopedWorkingDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("class")));
    // Written to the subfolder only. A Session that looked just in the working folder would find
    // no configuration and make no sender.
    QVERIFY(
        !m_server
             ->writeConfig(dir.filePath(QStringLiteral("class")), pupil, passwordOf(pupil), false)
             .isEmpty());
    const CommandLineRequest request =
        parseCommandLine({QStringLiteral("pelomar"), QStringLiteral("--server"),
                          QStringLiteral("class/pelomar-server.conf")});
    QVERIFY(request.openWindow || request.exitCode == 1); // 1: no display to open it on
    // The relative name comes back as a full path, so a later change of the working folder cannot
    // make it point elsewhere.
    QCOMPARE(request.serverFile, dir.filePath(QStringLiteral("class/pelomar-server.conf")));
    {
        // The document has to be spelled out here because the server file is the second argument.
        Session session(QUrl(QStringLiteral("qrc:/main.qml")), request.serverFile);
        QVERIFY(session.answerSender());
        const int answers = play(*session.controller(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(session.answerSender()->allSent(), 15000);
        QCOMPARE(session.answerSender()->sent(), answers);
    }
    // Reads the history from the working folder: the option moves the configuration, not the
    // learner's data.
    CHECKED(checkServerHas(pupil, dir.path()));
    const CommandLineRequest plain = parseCommandLine({QStringLiteral("pelomar")});
    // An empty name stands for the option not being given.
    QCOMPARE(plain.serverFile, QString());
    const CommandLineRequest help =
        parseCommandLine({QStringLiteral("pelomar"), QStringLiteral("--help")});
    QVERIFY2(help.output.contains(QStringLiteral("--server <FILE>")), qPrintable(help.output));
}

QTEST_MAIN(SenderTest)
#include "tst_sender.moc"
