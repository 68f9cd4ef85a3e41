// SPDX-License-Identifier: GPL-3.0-or-later
#include "classserver/SendThread.h"

#include "classserver/ClassServerSql.h"
#include "classserver/ServerConfig.h"
#include "classserver/ServerConnection.h"
#include "classserver/ThreadRelease.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>
#include <QWaitCondition>

#include <atomic>

namespace {
// Sends batches of answers to the class server from a worker thread. send() puts a batch into
// Shared, run() picks it up, connects if no connection is open and lets sendBatch() write it, and
// take() fetches the outcome. The two threads meet in Shared, under its mutex, which is free
// during the network work. A failed batch is not repeated here: the caller has to send it again.
// The counter gives each thread's connection its own name, as QSqlDatabase registers connections
// by name for the whole process.
std::atomic<int> connectionCount{0};

// Enough for a thread that is only waiting for work to end.
constexpr int kStopMs = 100;

// Whether a failed statement says the connection itself is gone (SQLSTATE class 08, the
// server shutting down, or no state at all: the socket closed under it).
bool connectionLost(const QSqlError &error, const QSqlDatabase &db) {
    // For PostgreSQL this is the SQLSTATE: 08006 or 57P01 means a lost connection, while 23505 is
    // the server's refusal of a statement.
    const QString state = error.nativeErrorCode();
    return !db.isOpen() || error.type() == QSqlError::ConnectionError || state.isEmpty() ||
           state.startsWith(QLatin1String("08")) || state.startsWith(QLatin1String("57P"));
}

QString causeOf(const QSqlError &error, const QSqlDatabase &db) {
    if (connectionLost(error, db)) {
        return QCoreApplication::translate("SendThread",
                                           "The connection to the class server was lost.");
    }
    return QCoreApplication::translate("SendThread", "The class server refused the answers: %1")
        .arg(error.databaseText().trimmed());
}

// One transaction for the whole batch: the server has all of it or none.
SendThread::Result sendBatch(QSqlDatabase &db, const QString &className,
                             const QList<AnswerRecord> &answers) {
    SendThread::Result result;
    if (!db.transaction()) {
        result.cause = causeOf(db.lastError(), db);
        return result;
    }
    QSqlQuery insert(db);
    if (!insert.prepare(QString::fromUtf8(kInsertAnswerSql))) {
        result.cause = causeOf(insert.lastError(), db);
        db.rollback();
        return result;
    }
    // Each exec() starts the positional binding afresh, so the one prepared statement serves the
    // whole batch.
    for (const AnswerRecord &answer : answers) {
        insert.addBindValue(answer.uuid.toString(QUuid::WithoutBraces));
        insert.addBindValue(className);
        insert.addBindValue(answer.id);
        insert.addBindValue(answer.answeredAt.toUTC());
        insert.addBindValue(answer.difficulty);
        insert.addBindValue(answer.equation);
        insert.addBindValue(static_cast<int>(answer.solveType));
        insert.addBindValue(static_cast<int>(answer.mistake));
        insert.addBindValue(answer.firstAnswer);
        insert.addBindValue(answer.seconds);
        insert.addBindValue(answer.hintOpened);
        insert.addBindValue(static_cast<int>(answer.way));
        insert.addBindValue(answer.line);
        insert.addBindValue(answer.hintLevel);
        if (!insert.exec()) {
            result.cause = causeOf(insert.lastError(), db);
            db.rollback();
            return result;
        }
    }
    insert.finish();
    if (!db.commit()) {
        // Read before the rollback, which may set the connection's last error itself.
        result.cause = causeOf(db.lastError(), db);
        db.rollback();
        return result;
    }
    result.committed = true;
    // Needs a batch that is not empty, in ascending order of id: 41, 42, 45 give throughId 45 and
    // count 3. Answers the server already had are counted too.
    result.throughId = answers.last().id;
    result.count = answers.size();
    return result;
}
} // namespace

// The mutex guards the batch, the result, the flags and `ready`. configFile is set before the
// thread starts and not changed afterwards, so run() reads it without the lock.
struct SendThread::Shared {
    QMutex mutex;
    QWaitCondition work;
    QWaitCondition done;
    QString configFile;
    std::function<void()> ready;
    QList<AnswerRecord> batch;
    bool hasBatch = false;
    std::optional<Result> result;
    bool stopping = false;

    void run() {
        const QString name = QStringLiteral("pelomar-class-server-%1").arg(++connectionCount);
        QString className;
        {
            // This handle has to be gone before removeDatabase() below, or Qt warns that the
            // connection is still in use; hence the inner block.
            QSqlDatabase db;
            for (;;) {
                QList<AnswerRecord> answers;
                {
                    QMutexLocker lock(&mutex);
                    // A loop, because a wait can return without cause, and because a batch may
                    // have been handed over before the thread got here.
                    while (!stopping && !hasBatch) {
                        work.wait(&mutex);
                    }
                    // Stopping goes before a waiting batch: one not yet picked up is dropped here
                    // and gets no result.
                    if (stopping) {
                        break;
                    }
                    answers.swap(batch);
                    hasBatch = false;
                }
                Result outcome;
                // An open connection is kept from batch to batch, and with it the class name read
                // when it was made.
                if (!db.isOpen()) {
                    ServerConfig config;
                    QString error;
                    if (!ServerConfig::read(configFile, &config, &error) ||
                        !openClassServer(config, name, &db, &error)) {
                        outcome.cause = error;
                    }
                    className = config.className;
                }
                if (db.isOpen()) {
                    outcome = sendBatch(db, className, answers);
                    if (!outcome.committed) {
                        // A new connection at the next try: whatever broke this one.
                        db.close();
                    }
                }
                // `ready` is called with the mutex held, so stop() cannot clear it in the middle
                // of a call. Calling send() or take() from inside it would deadlock.
                QMutexLocker lock(&mutex);
                result = outcome;
                done.wakeAll();
                if (ready) {
                    ready();
                }
            }
            db.close();
        }
        // No connection has this name if the configuration could never be read.
        if (QSqlDatabase::contains(name)) {
            QSqlDatabase::removeDatabase(name);
        }
    }
};

SendThread::SendThread(const QString &configFile, std::function<void()> ready)
    : m_shared(std::make_shared<Shared>()) {
    m_shared->configFile = configFile;
    m_shared->ready = std::move(ready);
    // The thread holds the shared state itself, so that it may outlive this object.
    std::shared_ptr<Shared> shared = m_shared;
    m_thread = QThread::create([shared] { shared->run(); });
    m_thread->setObjectName(QStringLiteral("pelomar class server"));
    m_thread->start();
}

SendThread::~SendThread() {
    stop(kStopMs);
}

// Clears any old result, so that take() cannot mistake it for the outcome of this batch.
void SendThread::send(const QList<AnswerRecord> &answers) {
    QMutexLocker lock(&m_shared->mutex);
    m_shared->batch = answers;
    m_shared->hasBatch = true;
    m_shared->result.reset();
    m_shared->work.wakeAll();
}

// With waitMs 0 the deadline has already passed, so this only looks. The swap empties the shared
// result: a notice that arrives after finish() has taken the result finds nothing and is harmless.
std::optional<SendThread::Result> SendThread::take(int waitMs) {
    QMutexLocker lock(&m_shared->mutex);
    QDeadlineTimer deadline(qMax(waitMs, 0));
    while (!m_shared->result && !deadline.hasExpired()) {
        m_shared->done.wait(&m_shared->mutex, deadline);
    }
    std::optional<Result> result;
    result.swap(m_shared->result);
    return result;
}

// Once `ready` is cleared under the lock, the thread no longer calls into the owner. A second
// call, such as the destructor's after an explicit stop(), returns at once.
void SendThread::stop(int waitMs) {
    if (!m_thread) {
        return;
    }
    {
        // Released before the wait below, since the thread needs this mutex to see the flag and
        // end.
        QMutexLocker lock(&m_shared->mutex);
        m_shared->stopping = true;
        m_shared->ready = nullptr;
        m_shared->work.wakeAll();
    }
    releaseThread(m_thread, waitMs);
    m_thread = nullptr;
}
