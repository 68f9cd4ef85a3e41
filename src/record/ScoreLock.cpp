// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/ScoreLock.h"

#include <QElapsedTimer>

#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A holder that removes the file as it lets go can leave us holding a removed one: then the
// name is tried again, a few times at most.
constexpr int kAttempts = 4;

bool sameFile(const struct stat &a, const struct stat &b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}
} // namespace

ScoreLock::~ScoreLock() {
    if (m_fd >= 0) {
        ::unlinkat(m_folder, m_name.constData(), 0);
        ::close(m_fd);
    }
}

ScoreLock::State ScoreLock::take(int folder, const QByteArray &name) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        struct stat entry {};
        if (::fstatat(folder, name.constData(), &entry, AT_SYMLINK_NOFOLLOW) == 0 &&
            !S_ISREG(entry.st_mode)) {
            return State::NotAFile;
        }
        // Read access is enough for the kernel's lock, so another learner's lock file in a
        // shared folder locks as well as one's own.
        const int fd =
            ::openat(folder, name.constData(),
                     O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
        if (fd < 0) {
            return errno == ELOOP || errno == EISDIR || errno == ENXIO ? State::NotAFile
                                                                       : State::Unavailable;
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            return State::NotAFile;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            return error == EWOULDBLOCK ? State::Held : State::Unavailable;
        }
        struct stat now {};
        if (::fstatat(folder, name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
            sameFile(now, opened)) {
            m_folder = folder;
            m_fd = fd;
            m_name = name;
            return State::Taken;
        }
        ::close(fd);
    }
    return State::Held;
}

ScoreLock::State ScoreLock::takeWaiting(int folder, const QByteArray &name, int waitMs) {
    QElapsedTimer waited;
    waited.start();
    State state = take(folder, name);
    while (state == State::Held && waited.elapsed() < waitMs) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        state = take(folder, name);
    }
    return state;
}
