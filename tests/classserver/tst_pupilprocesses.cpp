// SPDX-License-Identifier: GPL-3.0-or-later
// Three pupils answer at full speed, each in a process of its own through the real Controller
// and sender, while the class server is stopped for five seconds and started again, twice:
// the server ends with every answer of the three histories exactly once, as the history has
// it, in the order each pupil gave them.
#include "classserver/AnswerSender.h"
#include "play/Controller.h"

#include "ChildProcess.h"
#include "PgTestServer.h"
#include "PupilFixture.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <memory>

namespace {
// Set in a child: the pupil's folder, with its configuration, where "stop" ends the answering.
const char *const kPupilFolderEnv = "PELOMAR_TEST_PUPIL_FOLDER";
// How long a child waits for its outbox to empty once told to stop.
constexpr int kDrainMs = 90000;

// The child: answers until told to stop, then waits until every answer is on the server.
// Exit code 0 when the outbox emptied, 3 when it did not in time.
int runPupil(const QString &folder) {
    QDir::setCurrent(folder);
    const QString stopFile = QDir(folder).filePath(QStringLiteral("stop"));
    Controller controller;
    AnswerSender sender(*controller.historyDatabase(),
                        QDir(folder).filePath(QStringLiteral("pelomar-server.conf")));
    int answered = 0;
    bool drained = false;
    bool stopping = false;
    QTimer answering;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&answering, &QTimer::timeout, [&] {
        if (!QFileInfo::exists(stopFile)) {
            answered += PupilFixture::answerStep(controller);
            return;
        }
        answering.stop();
        stopping = true;
        if (sender.allSent()) {
            drained = true;
            QCoreApplication::quit();
            return;
        }
        limit.start(kDrainMs);
        QObject::connect(&sender, &AnswerSender::outboxEmptied, [&] {
            drained = true;
            QCoreApplication::quit();
        });
    });
    QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::quit(); });
    answering.start(0);
    QCoreApplication::exec();
    std::printf("answered %d sent %d\n", answered, sender.sent());
    std::fflush(stdout);
    return stopping && drained ? 0 : 3;
}
} // namespace

class PupilProcessesTest : public QObject {
    Q_OBJECT

private slots:
    void everyAnswerOnceInOrderAcrossRestarts();
};

void PupilProcessesTest::everyAnswerOnceInOrderAcrossRestarts() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    PgTestServer server(dir.filePath(QStringLiteral("server")));
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    const QStringList pupils = {QStringLiteral("pia"), QStringLiteral("paul"),
                                QStringLiteral("petra")};
    QVERIFY2(server.createClass(QStringLiteral("4c"), QStringLiteral("teacher_4c"), pupils, &error),
             qPrintable(error));
    std::vector<std::unique_ptr<ChildProcess>> children;
    QStringList folders;
    for (const QString &pupil : pupils) {
        const QString password = QStringLiteral("pw of %1").arg(pupil);
        QVERIFY2(server.setPassword(pupil, password, &error), qPrintable(error));
        const QString folder = dir.filePath(pupil);
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(!server.writeConfig(folder, pupil, password, false).isEmpty());
        folders.append(folder);
        auto child = std::make_unique<ChildProcess>(ChildProcess::ofThisTest());
        child->setVariable(QString::fromLatin1(kPupilFolderEnv), folder);
        child->setTimeLimit(150000);
        QVERIFY2(child->start(), qPrintable(child->startError()));
        children.push_back(std::move(child));
    }

    // Each outage in UTC milliseconds, to see that answers were given during both.
    QList<QPair<qint64, qint64>> outages;
    QTest::qWait(1500);
    for (int outage = 0; outage < 2; ++outage) {
        QVERIFY2(server.stop(&error), qPrintable(error));
        const qint64 from = QDateTime::currentMSecsSinceEpoch();
        QTest::qWait(5000);
        const qint64 to = QDateTime::currentMSecsSinceEpoch();
        QVERIFY2(server.start(&error), qPrintable(error));
        outages.append({from, to});
        QTest::qWait(2000);
    }
    for (const QString &folder : folders) {
        writeFile(QDir(folder).filePath(QStringLiteral("stop")), QByteArray());
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        const ChildProcess::Result result = children[i]->finish();
        QVERIFY2(result.exitedWith(0), qPrintable(QStringLiteral("%1: %2 %3")
                                                      .arg(pupils.at(int(i)))
                                                      .arg(result.exitCode)
                                                      .arg(QString::fromLocal8Bit(result.err))));
        qInfo().noquote() << pupils.at(int(i)) << QString::fromLocal8Bit(result.out).trimmed();
    }

    QSet<QString> everyUuid;
    for (int i = 0; i < pupils.size(); ++i) {
        const QList<PupilFixture::Answer> local = PupilFixture::localAnswers(folders.at(i));
        const QList<PupilFixture::Answer> onServer =
            PupilFixture::serverAnswers(server, pupils.at(i), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(local.size() > 100, qPrintable(QString::number(local.size())));
        for (const auto &outage : outages) {
            int during = 0;
            for (const PupilFixture::Answer &answer : local) {
                during += answer.answeredAtMs > outage.first && answer.answeredAtMs < outage.second;
            }
            QVERIFY2(during > 10, qPrintable(QStringLiteral("%1 answered %2 times in an outage")
                                                 .arg(pupils.at(i))
                                                 .arg(during)));
        }
        QCOMPARE(PupilFixture::outboxCount(folders.at(i)), 0);
        // Every answer once, with its local id and time, in the order it was given.
        QCOMPARE(onServer.size(), local.size());
        QVERIFY(onServer == local);
        for (int row = 1; row < onServer.size(); ++row) {
            QVERIFY(onServer.at(row).answeredAtMs >= onServer.at(row - 1).answeredAtMs);
        }
        for (const PupilFixture::Answer &answer : local) {
            everyUuid.insert(answer.uuid);
        }
    }
    QString total;
    QVERIFY2(server.psql(QStringLiteral("SELECT count(*), count(DISTINCT uuid) FROM "
                                        "pelomar_answers;"),
                         &total, &error),
             qPrintable(error));
    QCOMPARE(total.trimmed(), QStringLiteral("%1|%1").arg(everyUuid.size()));
}

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsSet(kPupilFolderEnv)) {
        QCoreApplication application(argc, argv);
        return runPupil(qEnvironmentVariable(kPupilFolderEnv));
    }
    QCoreApplication application(argc, argv);
    PupilProcessesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pupilprocesses.moc"
