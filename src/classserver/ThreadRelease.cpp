// SPDX-License-Identifier: GPL-3.0-or-later
#include "classserver/ThreadRelease.h"

#include <QThread>

#include <algorithm>

void releaseThread(QThread *thread, int waitMs) {
    if (!thread) {
        return;
    }
    if (!thread->wait(static_cast<unsigned long>(std::max(waitMs, 0)))) {
        QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        // It may have ended between the wait and the connection.
        if (!thread->isFinished()) {
            return;
        }
        thread->wait();
    }
    delete thread;
}
