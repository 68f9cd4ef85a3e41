// SPDX-License-Identifier: GPL-3.0-or-later
#include "classview/ClassReader.h"

#include "classview/PupilReader.h"
#include "classview/TaskThread.h"

#include <QElapsedTimer>
#include <QThread>

namespace {
// Rows are handed over at most this often; the first at once.
constexpr qint64 kBatchMs = 40;
} // namespace

ClassReader::ClassReader(QObject *parent) : QObject(parent) {}

ClassReader::~ClassReader() {
    stop();
}

bool ClassReader::running() const {
    return m_thread && m_thread->isRunning();
}

// Blocks the caller until the pupil being read is done. The generation stays as it is, so rows
// already posted and finished() still arrive afterwards.
void ClassReader::stop() {
    if (m_stop) {
        m_stop->store(true);
    }
    if (m_thread) {
        m_thread->wait();
        m_thread.reset();
    }
}

void ClassReader::start(const QStringList &folders, const QDateTime &now) {
    stop();
    // Each reading has a flag of its own, which its thread shares; a new start cannot clear the
    // stop of an earlier one.
    m_stop = std::make_shared<std::atomic<bool>>(false);
    const int generation = ++m_generation;
    const std::shared_ptr<std::atomic<bool>> stopFlag = m_stop;
    // Results reach the object through its event queue: posted to an object that is gone,
    // they are dropped; from a replaced reading, they are ignored.
    const auto deliver = [this, generation](const QVector<PupilSummary> &batch, bool last) {
        QMetaObject::invokeMethod(
            this,
            [this, generation, batch, last] {
                // Compared on the object's own thread, so m_generation needs no lock.
                if (generation != m_generation) {
                    return;
                }
                if (!batch.isEmpty()) {
                    emit pupilsRead(batch);
                }
                if (last) {
                    emit finished();
                }
            },
            Qt::QueuedConnection);
    };
    m_thread.reset(new TaskThread([folders, now, stopFlag, deliver] {
        QVector<PupilSummary> batch;
        QElapsedTimer sinceHandedOver;
        sinceHandedOver.start();
        bool first = true;
        for (const QString &folder : folders) {
            if (stopFlag->load()) {
                break;
            }
            batch.append(PupilReader::read(folder, now));
            // With 15 ms a pupil, the first row goes out at once and the next three together after
            // 45 ms.
            if (first || sinceHandedOver.elapsed() >= kBatchMs) {
                deliver(batch, false);
                batch.clear();
                sinceHandedOver.restart();
                first = false;
            }
        }
        // Sent even when the batch is empty or the reading was stopped, because finished() depends
        // on it.
        deliver(batch, true);
    }));
    m_thread->start();
}
