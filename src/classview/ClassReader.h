// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "classview/PupilSummary.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <memory>

class QThread;

// Reads the pupils' folders one after the other on a thread of its own, each through
// PupilReader with connections of that thread, and hands the rows over as they are read, a
// few at a time so that a large class does not flood the window. stop() ends the reading
// after the pupil being read; the object stops and waits for it when destroyed.
class ClassReader : public QObject {
    Q_OBJECT

public:
    explicit ClassReader(QObject *parent = nullptr);
    ~ClassReader() override;

    // Stops a reading still running, then starts this one.
    void start(const QStringList &folders, const QDateTime &now);
    void stop();
    bool running() const;

signals:
    // On the object's own thread, in the order of `folders`.
    void pupilsRead(const QVector<PupilSummary> &pupils);
    // After the last pupil, or after stop(); not for a reading that was replaced.
    void finished();

private:
    std::unique_ptr<QThread> m_thread;
    std::shared_ptr<std::atomic<bool>> m_stop;
    int m_generation = 0;
};
