// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/AnswerRecord.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QThread;

// The connection to the class server and the one thread it lives on: sends a batch of answers
// in one transaction and hands back whether the server committed it. Nothing here touches the
// history: the window's thread reads the outbox and takes out what was sent.
//
// The configuration file is read again before every new connection, so a mended file (or
// password file) counts from the next try on.
class SendThread {
public:
    struct Result {
        bool committed = false;
        qint64 throughId = 0; // the last answer of the batch
        int count = 0;
        QString cause; // why it failed, as a sentence for the window
    };

    // `ready` is called on the thread, once for every result, while the thread cannot be
    // stopped; it must only post to the window's thread.
    SendThread(const QString &configFile, std::function<void()> ready);
    // stop() with a moment's wait.
    ~SendThread();
    SendThread(const SendThread &) = delete;
    SendThread &operator=(const SendThread &) = delete;

    // Hands the answers over, in order; one batch at a time.
    void send(const QList<AnswerRecord> &answers);
    // The result of the batch handed over, once; waits for it at most `waitMs`.
    std::optional<Result> take(int waitMs = 0);
    // Lets the batch under way end and stops the thread, waiting for it at most `waitMs`. A
    // thread still caught in the network then is left to end by itself, when that returns,
    // with nothing of this object (the program may be ending: the kernel ends it then).
    void stop(int waitMs);

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    QThread *m_thread = nullptr;
};
