// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// "score.json.lock" beside the score file, held while one window reads, merges and writes
// it. The lock is the kernel's (flock) on that file, never its content: it ends with the
// process that held it, however that ended, so no lock is ever judged stale by a process
// number that may since belong to another program. Taking it never waits: a lock another
// window holds is reported, and the save is tried again later. Nothing but a regular file
// is ever opened under the name.
class ScoreLock {
public:
    enum class State {
        Taken,
        Held,        // another window holds it
        NotAFile,    // a folder, FIFO, link, ... stands under the name: left alone
        Unavailable, // none can be made here (a folder the learner may not write)
    };

    ScoreLock() = default;
    // Releases the lock, removing the file first so that no lock file stays behind.
    ~ScoreLock();
    ScoreLock(const ScoreLock &) = delete;
    ScoreLock &operator=(const ScoreLock &) = delete;

    State take(int folder, const QByteArray &name);
    // The same, trying again for up to `waitMs` while another window holds it: only for the
    // last save at the end, when no window waits for it.
    State takeWaiting(int folder, const QByteArray &name, int waitMs);

private:
    int m_folder = -1;
    int m_fd = -1;
    QByteArray m_name;
};
