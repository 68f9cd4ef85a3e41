// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "classserver/SendThread.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class HistoryDatabase;
class ScoreFolder;

// Sends the pupil's answers to the class server: every answer recorded while it lives goes
// into the history's outbox with the answer, and from there, in order and in batches, to the
// server (SendThread, off the window's thread); an answer leaves the outbox once the server
// has committed it. A batch that fails is tried again after a pause that doubles from one
// second up to a minute; a new answer wakes the sender only when it is not pausing. What is
// left in the outbox at the end is sent at the next start.
//
// The outbox is read and emptied on the window's thread, through the history's own connection
// (a few milliseconds a batch): a second connection's read lock would make an answer's commit
// find the file busy, and the history never waits for a lock. Only the round trips to the
// server are on the sender's thread.
//
// `problem` is the window's notice from the first failed try until the outbox is empty.
class AnswerSender : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString problem READ problem NOTIFY problemChanged)

public:
    // Answers sent in one transaction at most, unless setBatchSize says otherwise.
    static constexpr int kBatch = 500;
    // What closing gives the sending.
    static constexpr int kClosingMs = 1000;

    // Starts at once with what an earlier run left in the outbox. The history must outlive
    // this object.
    AnswerSender(HistoryDatabase &history, const QString &configFile, QObject *parent = nullptr);
    // finish(kClosingMs).
    ~AnswerSender() override;

    // Sends what it can within `ms` and stops; the rest stays in the outbox.
    void finish(int ms);

    // The class server's configuration for the learner's folder: `given` when there is one
    // (--server), else the folder's pelomar-server.conf when it is there; empty for none.
    static QString configurationFile(const ScoreFolder &folder, const QString &given);

    // For measuring: the most answers in one transaction from the next batch on.
    void setBatchSize(int answers) { m_batchSize = qMax(1, answers); }

    QString problem() const { return m_problem; }
    // The outbox was found empty after the last answer recorded.
    bool allSent() const { return m_allSent; }
    // Answers the server committed in this run.
    int sent() const { return m_sent; }
    // The pause before the next try after a failure; 0 while sending works.
    int pauseMs() const { return m_pauseMs; }

signals:
    void problemChanged();
    // The outbox was found empty after sending: allSent() holds.
    void outboxEmptied();

private:
    void wake();
    void sendNext();
    void takeResult();
    bool apply(const SendThread::Result &result);
    void failed(const QString &cause);
    void setProblem(const QString &text);

    HistoryDatabase &m_history;
    std::unique_ptr<SendThread> m_thread;
    QTimer m_pause;
    int m_pauseMs = 0;
    int m_batchSize = kBatch;
    qint64 m_sentThrough = 0; // the newest answer the server has
    qint64 m_removedThrough = 0;
    bool m_underWay = false;
    bool m_finished = false;
    bool m_allSent = false;
    int m_sent = 0;
    QString m_problem;
};
