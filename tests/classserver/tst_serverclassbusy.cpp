// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's window never waits for the class server: with the server stopped, and with a
// host that takes the connection and never answers, opening a pupil's page leaves the event
// loop running and tells the failure when it comes, and the view closes at once whether its
// table or its pupil is caught in the network. A second request replaces the first.
#include "classserver/SendThread.h"
#include "classserver/ServerConfig.h"
#include "classview/ClassTableModel.h"
#include "classview/ClassTableView.h"
#include "classview/ClassView.h"
#include "progress/ProgressPage.h"
#include "record/AnswerRecord.h"

#include "app/Session.h"

#include "PgTestServer.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>
#include <QtTest>

#include <memory>

namespace {
using Type = SolveStrategy::SolveType;
const QString kPassword = QStringLiteral("correct horse battery staple");
const QString kClass = QStringLiteral("7b");
const QString kTeacher = QStringLiteral("teacher7b");
struct Pupil {
    QString name;
    int answers;
};
const Pupil kPupils[] = {{QStringLiteral("Anna"), 40}, {QStringLiteral("Ben"), 25}};

// Further than the window may ever wait between two turns of its event loop.
constexpr qint64 kLongestGapMs = 250;
// How long closing the view may take while a thread hangs in the network.
constexpr qint64 kCloseLimitMs = 1200;

// A relay on 127.0.0.1 to the class server's TCP port, which on stall() turns into a host
// that takes connections and never answers: new ones are accepted and held, and nothing more
// is relayed on the old ones.
class StallingProxy : public QObject {
public:
    bool listen(quint16 serverPort) {
        m_serverPort = serverPort;
        connect(&m_listener, &QTcpServer::newConnection, this, &StallingProxy::accept);
        return m_listener.listen(QHostAddress::LocalHost);
    }
    quint16 port() const { return m_listener.serverPort(); }
    void stall(bool on) { m_stalled = on; }
    // Closes every connection, held or relayed: a thread caught in one ends at once.
    void closeAll() {
        const QList<QTcpSocket *> sockets = findChildren<QTcpSocket *>();
        for (QTcpSocket *socket : sockets) {
            socket->abort();
            socket->deleteLater();
        }
    }
    // Closes only the connections held since the stall.
    void closeHeld() {
        for (const QPointer<QTcpSocket> &socket : m_held) {
            if (socket) {
                socket->abort();
                socket->deleteLater();
            }
        }
        m_held.clear();
    }

private:
    void accept() {
        while (QTcpSocket *client = m_listener.nextPendingConnection()) {
            client->setParent(this);
            if (m_stalled) {
                m_held << client;
                continue;
            }
            auto *server = new QTcpSocket(this);
            const auto relay = [this](QTcpSocket *from, QTcpSocket *to) {
                if (!m_stalled && to->state() == QAbstractSocket::ConnectedState) {
                    to->write(from->readAll());
                }
            };
            connect(client, &QTcpSocket::readyRead, this, [=] { relay(client, server); });
            connect(server, &QTcpSocket::readyRead, this, [=] { relay(server, client); });
            connect(server, &QTcpSocket::connected, this, [=] { relay(client, server); });
            connect(client, &QTcpSocket::disconnected, server, &QTcpSocket::disconnectFromHost);
            connect(server, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
            server->connectToHost(QHostAddress::LocalHost, m_serverPort);
        }
    }

    QTcpServer m_listener;
    quint16 m_serverPort = 0;
    bool m_stalled = false;
    QList<QPointer<QTcpSocket>> m_held;
};

// The longest pause between the turns of the event loop while it lives: a 50 ms timer's
// ticks, the last one measured to the moment asked.
class LoopWatch {
public:
    LoopWatch() {
        m_clock.start();
        m_timer.setInterval(50);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_timer.start();
    }
    qint64 longestGap() {
        tick();
        return m_longest;
    }

private:
    void tick() {
        const qint64 now = m_clock.elapsed();
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    }
    QElapsedTimer m_clock;
    QTimer m_timer;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

QVector<AnswerRecord> practice(int count) {
    QVector<AnswerRecord> answers;
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-10);
    for (int i = 0; i < count; ++i) {
        AnswerRecord answer;
        answer.answeredAt = start.addSecs(600LL * i);
        answer.equation = QStringLiteral("2x + %1 = 9").arg(i % 7);
        answer.solveType = Type(1 + i % 4);
        answer.mistake = i % 5 == 0 ? MistakeType::ADD_INVERSE : MistakeType::UNDEFINED_MISTAKE;
        answer.line = QStringLiteral("2x = %1").arg(9 - i % 7);
        answer.seconds = 3.5;
        answer.uuid = QUuid::createUuid();
        answer.id = i + 1;
        answers.append(answer);
    }
    return answers;
}

int rowOf(ClassView &view, const QString &name) {
    for (int row = 0; row < view.tableView()->rowCount(); ++row) {
        if (view.tableModel()->pupils().at(view.tableView()->tableRow(row)).name == name) {
            return row;
        }
    }
    return -1;
}
} // namespace

class ServerClassBusyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void openingAPupilNeverWaits_data();
    void openingAPupilNeverWaits();
    void closingNeverWaits_data();
    void closingNeverWaits();
    void aSecondRequestReplacesTheFirst();
    void windowShowsThePupilBeingRead();

private:
    // A view of the class read once, through the proxy or the server's socket.
    std::unique_ptr<ClassView> readClass(bool throughProxy);

    QTemporaryDir m_dir;
    std::unique_ptr<PgTestServer> m_server;
    StallingProxy m_proxy;
    QString m_socketConfig;
    QString m_proxyConfig;
};

void ServerClassBusyTest::initTestCase() {
    QmlWarningGuard::install();
    QVERIFY(m_dir.isValid());
    m_server = std::make_unique<PgTestServer>(m_dir.path());
    m_server->setTls(true);
    QString error;
    QVERIFY2(m_server->start(&error), qPrintable(error));
    QStringList names;
    for (const Pupil &pupil : kPupils) {
        names << pupil.name;
    }
    QVERIFY2(m_server->createClass(kClass, kTeacher, names, &error), qPrintable(error));
    QVERIFY2(m_server->setPassword(kTeacher, kPassword, &error), qPrintable(error));
    // Each pupil's answers as the pupil's program sends them.
    for (const Pupil &pupil : kPupils) {
        QVERIFY2(m_server->setPassword(pupil.name, kPassword, &error), qPrintable(error));
        const QString folder = m_dir.filePath(QStringLiteral("pupil-") + pupil.name);
        QVERIFY(QDir().mkpath(folder));
        SendThread sender(m_server->writeConfig(folder, pupil.name, kPassword, false), nullptr);
        sender.send(practice(pupil.answers).toList());
        const std::optional<SendThread::Result> sent = sender.take(15000);
        QVERIFY(sent);
        QVERIFY2(sent->committed, qPrintable(sent->cause));
    }
    const QString socketFolder = m_dir.filePath(QStringLiteral("teacher-socket"));
    const QString proxyFolder = m_dir.filePath(QStringLiteral("teacher-proxy"));
    QVERIFY(QDir().mkpath(socketFolder) && QDir().mkpath(proxyFolder));
    m_socketConfig = m_server->writeConfig(socketFolder, kTeacher, kPassword, false);
    m_proxyConfig = m_server->writeConfig(proxyFolder, kTeacher, kPassword, true);
    QVERIFY(m_proxy.listen(quint16(m_server->port())));
    {
        QSettings settings(m_proxyConfig, QSettings::IniFormat);
        settings.setValue(QStringLiteral("server/port"), m_proxy.port());
    }
}

void ServerClassBusyTest::cleanupTestCase() {
    QString error;
    QVERIFY2(m_server->stop(&error), qPrintable(error));
}

// A thread left in a held connection ends now, before the next case or the program's end.
void ServerClassBusyTest::cleanup() {
    m_proxy.stall(false);
    m_proxy.closeAll();
    QTest::qWait(300);
    if (!m_server->running()) {
        QString error;
        QVERIFY2(m_server->start(&error), qPrintable(error));
    }
}

std::unique_ptr<ClassView> ServerClassBusyTest::readClass(bool throughProxy) {
    auto view = std::make_unique<ClassView>();
    QSignalSpy read(view.get(), &ClassView::serverRead);
    view->openServer(throughProxy ? m_proxyConfig : m_socketConfig);
    if (!read.wait(15000) || !view->problem().isEmpty() ||
        view->tableModel()->rowCount() != int(std::size(kPupils))) {
        qWarning("the class was not read: %s", qPrintable(view->problem()));
        return nullptr;
    }
    return view;
}

void ServerClassBusyTest::openingAPupilNeverWaits_data() {
    QTest::addColumn<bool>("stalled"); // the host never answers; else the server is stopped
    QTest::newRow("server stopped") << false;
    QTest::newRow("host never answers") << true;
}

void ServerClassBusyTest::openingAPupilNeverWaits() {
    QFETCH(bool, stalled);
    std::unique_ptr<ClassView> view = readClass(stalled);
    QVERIFY(view);
    if (stalled) {
        m_proxy.stall(true);
    } else {
        QString error;
        QVERIFY2(m_server->stop(&error), qPrintable(error));
    }
    QSignalSpy opened(view.get(), &ClassView::pupilOpened);
    QSignalSpy failed(view.get(), &ClassView::pupilFailed);
    LoopWatch watch;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(view->openPupil(rowOf(*view, QStringLiteral("Anna"))));
    QVERIFY2(clock.elapsed() < kLongestGapMs, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(view->pupilReading());
    QCOMPARE(view->pupilName(), QStringLiteral("Anna"));
    QTest::qWait(300);
    QVERIFY(view->pupilReading() || !failed.isEmpty());
    QVERIFY(failed.count() == 1 || failed.wait(15000));
    QVERIFY2(watch.longestGap() < kLongestGapMs, qPrintable(QString::number(watch.longestGap())));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(opened.count(), 0);
    QVERIFY(!view->pupilReading());
    QVERIFY2(view->pupilProblem().startsWith(
                 QLatin1String("The answers cannot be read from the class server: ")) &&
                 view->pupilProblem().contains(QLatin1String("cannot be reached")),
             qPrintable(view->pupilProblem()));
    // The table read last stays.
    QCOMPARE(view->tableModel()->rowCount(), int(std::size(kPupils)));
}

void ServerClassBusyTest::closingNeverWaits_data() {
    QTest::addColumn<QString>("caught"); // what hangs in the network as the view closes
    QTest::newRow("the table's first connection") << QStringLiteral("connect");
    QTest::newRow("the table's refresh") << QStringLiteral("refresh");
    QTest::newRow("the pupil's reading") << QStringLiteral("pupil");
}

void ServerClassBusyTest::closingNeverWaits() {
    QFETCH(QString, caught);
    std::unique_ptr<ClassView> view;
    if (caught == QLatin1String("connect")) {
        m_proxy.stall(true);
        view = std::make_unique<ClassView>();
        view->openServer(m_proxyConfig);
    } else {
        view = readClass(true);
        QVERIFY(view);
        m_proxy.stall(true);
        if (caught == QLatin1String("refresh")) {
            view->reload();
        } else {
            QVERIFY(view->openPupil(0));
            QVERIFY(view->pupilReading());
        }
    }
    // Well inside the libpq call, which would last the connection's timeout or for ever.
    QTest::qWait(500);
    if (caught == QLatin1String("connect")) {
        QVERIFY(view->reading());
    } else if (caught == QLatin1String("pupil")) {
        QVERIFY(view->pupilReading());
    }
    QElapsedTimer clock;
    clock.start();
    view.reset();
    QVERIFY2(clock.elapsed() <= kCloseLimitMs, qPrintable(QString::number(clock.elapsed())));
}

// A pupil's reading that hangs is replaced by the next request, and when its connection
// fails at last nothing of it reaches the view; switching to a folder drops one the same way.
void ServerClassBusyTest::aSecondRequestReplacesTheFirst() {
    std::unique_ptr<ClassView> view = readClass(true);
    QVERIFY(view);
    QSignalSpy opened(view.get(), &ClassView::pupilOpened);
    QSignalSpy failed(view.get(), &ClassView::pupilFailed);
    m_proxy.stall(true);
    QVERIFY(view->openPupil(rowOf(*view, QStringLiteral("Anna"))));
    QTest::qWait(300);
    m_proxy.stall(false);
    QVERIFY(view->openPupil(rowOf(*view, QStringLiteral("Ben"))));
    QCOMPARE(view->pupilName(), QStringLiteral("Ben"));
    QVERIFY(opened.wait(15000));
    m_proxy.closeHeld();
    QTest::qWait(500);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(view->pupilName(), QStringLiteral("Ben"));
    view->progress()->refresh();
    QCOMPARE(view->progress()->totals().value(QStringLiteral("answers")).toInt(), 25);

    // Two at once, both answered: only the last one opens.
    QVERIFY(view->openPupil(rowOf(*view, QStringLiteral("Ben"))));
    QVERIFY(view->openPupil(rowOf(*view, QStringLiteral("Anna"))));
    QVERIFY(opened.wait(15000));
    QTest::qWait(500);
    QCOMPARE(opened.count(), 2);
    QCOMPARE(view->pupilName(), QStringLiteral("Anna"));
    view->progress()->refresh();
    QCOMPARE(view->progress()->totals().value(QStringLiteral("answers")).toInt(), 40);

    // A folder opened while a pupil is read: the pupil is dropped.
    m_proxy.stall(true);
    QVERIFY(view->openPupil(rowOf(*view, QStringLiteral("Ben"))));
    QTest::qWait(300);
    QTemporaryDir folder;
    view->open(folder.path());
    QVERIFY(!view->pupilReading());
    m_proxy.closeHeld();
    QTest::qWait(500);
    QCOMPARE(opened.count(), 2);
    QCOMPARE(failed.count(), 0);
}

// The window of `pelomar --class-server FILE` says which pupil is being read, tells the
// failure in its notice and opens the page when the answers come; it closes at once while a
// pupil hangs. Pictures go to PELOMAR_SHOTS when it is set.
void ServerClassBusyTest::windowShowsThePupilBeingRead() {
    auto session = std::make_unique<Session>(Session::ClassOverview{QString(), m_proxyConfig});
    QVERIFY(session->hasWindow());
    QQuickWindow *window = session->window();
    ClassView *view = session->classView();
    QSignalSpy read(view, &ClassView::serverRead);
    QVERIFY(read.wait(15000));
    window->resize(1024, 600);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window));
    CHECKED(TestUi::settle(window));
    const auto item = [&](const char *name) {
        return TestUi::findItem(window, QLatin1String(name));
    };
    QObject *page = window->findChild<QObject *>(QStringLiteral("progressPage"));
    QVERIFY(page);
    QQuickItem *busyText = item("classPupilReading");
    QQuickItem *busy = item("classPupilBusy");
    QVERIFY(busyText && busy);
    QVERIFY(!busyText->isVisible() && !busy->isVisible());
    const qreal tableTop = item("classTable")->y();

    m_proxy.stall(true);
    item("classList")->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Home);
    LoopWatch watch;
    QTest::keyClick(window, Qt::Key_Return);
    QTRY_VERIFY(busyText->isVisible());
    QVERIFY(busy->isVisible());
    QCOMPARE(busyText->property("text").toString(), QStringLiteral("Reading the answers of Anna…"));
    QCOMPARE(item("classTable")->y(), tableTop);
    // The indicator fades in.
    QTest::qWait(400);
    CHECKED(TestUi::settle(window));
    const QString shots = qEnvironmentVariable("PELOMAR_SHOTS");
    if (!shots.isEmpty()) {
        QVERIFY(TestUi::saveScreenshot(window, shots + QStringLiteral("/class-server-pupil.png")));
    }
    QQuickItem *notice = item("classNotice");
    QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), 15000);
    QVERIFY2(watch.longestGap() < kLongestGapMs, qPrintable(QString::number(watch.longestGap())));
    QVERIFY(notice->property("text").toString().contains(QLatin1String("cannot be reached")));
    QVERIFY(!busyText->isVisible());
    QVERIFY(!page->property("opened").toBool());

    // The host answers again: the page opens, and the notice of the failure is gone.
    m_proxy.stall(false);
    QTest::keyClick(window, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(page->property("opened").toBool(), 15000);
    QVERIFY(!notice->isVisible());
    QVERIFY(!busyText->isVisible());
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!page->property("visible").toBool());

    // Closed while the next pupil hangs.
    m_proxy.stall(true);
    item("classList")->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Return);
    QTRY_VERIFY(busyText->isVisible());
    QCOMPARE(busyText->property("text").toString(), QStringLiteral("Reading the answers of Ben…"));
    QTest::qWait(300);
    QElapsedTimer clock;
    clock.start();
    session.reset();
    QVERIFY2(clock.elapsed() <= kCloseLimitMs, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(QmlWarningGuard::warnings(), QStringList());
}

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    ServerClassBusyTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_serverclassbusy.moc"
