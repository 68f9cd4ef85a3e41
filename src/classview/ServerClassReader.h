// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "classserver/ServerConfig.h"
#include "classview/PupilSummary.h"
#include "record/AnswerRecord.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVector>

#include <memory>

class QThread;

// Reads from the class server off the window's thread: the class table on a thread of its
// own, again every few seconds until stopped, and one pupil's answers when asked, on another
// thread; each thread with a connection of its own. A server that cannot be reached is told,
// and the table tried again at the next refresh.
//
// The window never waits for the network: stopping asks the threads to end and waits a
// moment only; one still caught in the network is left to end by itself, touching nothing of
// this object, which may be gone by then.
class ServerClassReader : public QObject {
    Q_OBJECT

public:
    static constexpr int kRefreshMs = 3000;
    // What stop() waits for a thread: enough for one that is only waiting for work.
    static constexpr int kStopWaitMs = 100;

    explicit ServerClassReader(QObject *parent = nullptr);
    ~ServerClassReader() override;

    // Stops a reading still running, then starts this one; after stop() nothing more of the
    // old one is signalled. `now` is the moment every refresh takes as now; the clock at each
    // refresh when it is invalid.
    void start(const ServerConfig &config, const QDateTime &now = QDateTime());
    // Stops the table's reading and a pupil's.
    void stop();
    // Reads at once instead of at the end of the pause.
    void refreshNow();
    bool running() const;

    // Reads the answers of `pupil` from the server of the reading started; a pupil's reading
    // still under way is dropped: only the last one asked for is signalled.
    void readPupil(const QString &pupil);
    // Drops a pupil's reading under way; nothing of it is signalled afterwards.
    void dropPupil();
    bool readingPupil() const { return m_pupilThread != nullptr; }

signals:
    // On the object's own thread: the whole class after each refresh that worked...
    void classRead(const QVector<PupilSummary> &pupils);
    // ...or why it did not, a sentence.
    void readFailed(const QString &sentence);
    // The pupil's answers, in the order given, or why they could not be read.
    void pupilRead(const QString &pupil, const QVector<AnswerRecord> &answers);
    void pupilFailed(const QString &pupil, const QString &sentence);

private:
    struct Control;
    void finishPupil(int generation);

    QThread *m_thread = nullptr;
    std::shared_ptr<Control> m_control;
    int m_generation = 0;
    ServerConfig m_config;
    QThread *m_pupilThread = nullptr;
    std::shared_ptr<Control> m_pupilControl;
    int m_pupilGeneration = 0;
};
