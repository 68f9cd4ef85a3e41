// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "classserver/ServerConfig.h"
#include "classview/PupilSummary.h"

#include <QDateTime>
#include <QObject>
#include <QVector>

#include <memory>

class QThread;

// Reads the class table from the class server on a thread of its own, with a connection of
// that thread, again every few seconds until stopped. A server that cannot be reached is
// told and tried again at the next refresh. The object stops and waits for the thread when
// destroyed.
class ServerClassReader : public QObject {
    Q_OBJECT

public:
    static constexpr int kRefreshMs = 3000;

    explicit ServerClassReader(QObject *parent = nullptr);
    ~ServerClassReader() override;

    // Stops a reading still running, then starts this one; after stop() nothing more of the
    // old one is signalled. `now` is the moment every refresh takes as now; the clock at each
    // refresh when it is invalid.
    void start(const ServerConfig &config, const QDateTime &now = QDateTime());
    void stop();
    // Reads at once instead of at the end of the pause.
    void refreshNow();
    bool running() const;

signals:
    // On the object's own thread: the whole class after each refresh that worked...
    void classRead(const QVector<PupilSummary> &pupils);
    // ...or why it did not, a sentence.
    void readFailed(const QString &sentence);

private:
    struct Control;
    std::unique_ptr<QThread> m_thread;
    std::shared_ptr<Control> m_control;
    int m_generation = 0;
};
