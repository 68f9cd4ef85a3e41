// SPDX-License-Identifier: GPL-3.0-or-later
#include "classview/ServerClassReader.h"

#include "classserver/ServerConnection.h"
#include "classserver/ThreadRelease.h"
#include "classview/ServerClassStatistics.h"
#include "classview/TaskThread.h"

#include <QSqlDatabase>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace {
// Unique in the process: a thread left to end by itself still holds its connection's name
// when a new reading begins, of this object or of another.
QString newConnectionName() {
    static std::atomic<int> count{0};
    return QStringLiteral("pelomar-class-view-%1").arg(++count);
}

void removeConnection(QSqlDatabase &db, const QString &name) {
    if (db.isValid()) {
        db.close();
    }
    db = QSqlDatabase();
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase::removeDatabase(name);
    }
}
} // namespace

// What a thread shares with the object. Once `stop` is set the thread never touches the
// object again: it posts to it only under the mutex, and only while `stop` is unset.
struct ServerClassReader::Control {
    std::mutex mutex;
    std::condition_variable wake;
    bool stop = false;
    bool refresh = false;

    void post(QObject *target, std::function<void()> call) {
        const std::lock_guard<std::mutex> lock(mutex);
        if (!stop) {
            QMetaObject::invokeMethod(target, std::move(call), Qt::QueuedConnection);
        }
    }
    void askToStop() {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            stop = true;
        }
        wake.notify_all();
    }
};

ServerClassReader::ServerClassReader(QObject *parent) : QObject(parent) {}

ServerClassReader::~ServerClassReader() {
    stop();
}

bool ServerClassReader::running() const {
    return m_thread && m_thread->isRunning();
}

void ServerClassReader::stop() {
    dropPupil();
    // What the stopped reading has posted and not yet delivered is dropped.
    ++m_generation;
    if (m_control) {
        m_control->askToStop();
    }
    releaseThread(m_thread, kStopWaitMs);
    m_thread = nullptr;
    m_control.reset();
}

void ServerClassReader::refreshNow() {
    if (m_control) {
        {
            const std::lock_guard<std::mutex> lock(m_control->mutex);
            m_control->refresh = true;
        }
        m_control->wake.notify_all();
    }
}

void ServerClassReader::start(const ServerConfig &config, const QDateTime &now) {
    stop();
    m_config = config;
    m_control = std::make_shared<Control>();
    const int generation = ++m_generation;
    const std::shared_ptr<Control> control = m_control;
    // Results reach the object through its event queue: posted to an object that is gone,
    // they are dropped; from a replaced reading, they are ignored.
    const auto deliver = [this, control, generation](const QVector<PupilSummary> &pupils,
                                                     const QString &sentence) {
        control->post(this, [this, generation, pupils, sentence] {
            if (generation != m_generation) {
                return;
            }
            if (sentence.isEmpty()) {
                emit classRead(pupils);
            } else {
                emit readFailed(sentence);
            }
        });
    };
    const QString connection = newConnectionName();
    m_thread = new TaskThread([config, now, control, deliver, connection] {
        QSqlDatabase db;
        for (;;) {
            QString error;
            if (!db.isOpen() && !openClassServer(config, connection, &db, &error)) {
                deliver({}, error);
            } else {
                QVector<PupilSummary> pupils;
                if (ServerClassStatistics::read(db, config.className,
                                                now.isValid() ? now : QDateTime::currentDateTime(),
                                                &pupils, &error)) {
                    deliver(pupils, QString());
                } else {
                    // A connection the server has closed is made again at the next refresh.
                    deliver({}, ServerConnection::describe(config, error));
                    removeConnection(db, connection);
                }
            }
            std::unique_lock<std::mutex> lock(control->mutex);
            control->wake.wait_for(lock, std::chrono::milliseconds(kRefreshMs),
                                   [&] { return control->stop || control->refresh; });
            control->refresh = false;
            if (control->stop) {
                break;
            }
        }
        removeConnection(db, connection);
    });
    m_thread->start();
}

void ServerClassReader::dropPupil() {
    ++m_pupilGeneration;
    if (m_pupilControl) {
        m_pupilControl->askToStop();
    }
    // A pupil's thread has no work to wait for: it is finished or caught in the network.
    releaseThread(m_pupilThread, 0);
    m_pupilThread = nullptr;
    m_pupilControl.reset();
}

void ServerClassReader::finishPupil(int generation) {
    if (generation != m_pupilGeneration) {
        return;
    }
    releaseThread(m_pupilThread, kStopWaitMs);
    m_pupilThread = nullptr;
    m_pupilControl.reset();
}

void ServerClassReader::readPupil(const QString &pupil) {
    dropPupil();
    m_pupilControl = std::make_shared<Control>();
    const std::shared_ptr<Control> control = m_pupilControl;
    const int generation = m_pupilGeneration;
    const ServerConfig config = m_config;
    const QString connection = newConnectionName();
    m_pupilThread = new TaskThread([this, config, pupil, control, generation, connection] {
        QVector<AnswerRecord> answers;
        QString error;
        QSqlDatabase db;
        if (openClassServer(config, connection, &db, &error)) {
            ServerClassStatistics::readPupil(db, config.className, pupil, &answers, &error);
        }
        removeConnection(db, connection);
        control->post(this, [this, generation, pupil, answers, error] {
            if (generation != m_pupilGeneration) {
                return;
            }
            finishPupil(generation);
            if (error.isEmpty()) {
                emit pupilRead(pupil, answers);
            } else {
                emit pupilFailed(pupil, error);
            }
        });
    });
    m_pupilThread->start();
}
