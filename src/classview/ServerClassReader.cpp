// SPDX-License-Identifier: GPL-3.0-or-later
#include "classview/ServerClassReader.h"

#include "classserver/ServerConnection.h"
#include "classview/ServerClassStatistics.h"
#include "classview/TaskThread.h"

#include <QCoreApplication>
#include <QSqlDatabase>

#include <chrono>
#include <condition_variable>
#include <mutex>

struct ServerClassReader::Control {
    std::mutex mutex;
    std::condition_variable wake;
    bool stop = false;
    bool refresh = false;
};

ServerClassReader::ServerClassReader(QObject *parent) : QObject(parent) {}

ServerClassReader::~ServerClassReader() {
    stop();
}

bool ServerClassReader::running() const {
    return m_thread && m_thread->isRunning();
}

void ServerClassReader::stop() {
    // What the stopped reading has posted and not yet delivered is dropped.
    ++m_generation;
    if (m_control) {
        {
            const std::lock_guard<std::mutex> lock(m_control->mutex);
            m_control->stop = true;
        }
        m_control->wake.notify_all();
    }
    if (m_thread) {
        m_thread->wait();
        m_thread.reset();
    }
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
    m_control = std::make_shared<Control>();
    const int generation = ++m_generation;
    const std::shared_ptr<Control> control = m_control;
    // Results reach the object through its event queue: posted to an object that is gone,
    // they are dropped; from a replaced reading, they are ignored.
    const auto deliver = [this, generation](const QVector<PupilSummary> &pupils,
                                            const QString &sentence) {
        QMetaObject::invokeMethod(
            this,
            [this, generation, pupils, sentence] {
                if (generation != m_generation) {
                    return;
                }
                if (sentence.isEmpty()) {
                    emit classRead(pupils);
                } else {
                    emit readFailed(sentence);
                }
            },
            Qt::QueuedConnection);
    };
    const QString connection = QStringLiteral("pelomar-class-server-%1").arg(generation);
    m_thread.reset(new TaskThread([config, now, control, deliver, connection] {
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
                    db.close();
                    db = QSqlDatabase();
                    QSqlDatabase::removeDatabase(connection);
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
        if (db.isValid()) {
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(connection);
        }
    }));
    m_thread->start();
}
