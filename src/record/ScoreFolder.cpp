// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/ScoreFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ScoreFolder::ScoreFolder() {
    m_startName = QDir::currentPath();
    // O_PATH needs no read permission on the folder. Such a descriptor serves for the *at() calls
    // and fstat(), but its entries cannot be listed through it.
    m_fd = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0) {
        return;
    }
    const QString viaProc = QStringLiteral("/proc/self/fd/%1").arg(m_fd);
    if (QFileInfo(viaProc).isDir()) {
        m_base = viaProc;
    } else if (!m_startName.isEmpty()) {
        // Without /proc the name from the start is the next best thing; it can at worst
        // fail, never become "/score.json".
        m_base = m_startName;
    }
}

ScoreFolder::~ScoreFolder() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

QString ScoreFolder::filePath(const QString &name) const {
    // An empty base has to give an empty path: joined all the same, it would name "/score.json" in
    // the root.
    return m_base.isEmpty() ? QString() : m_base + QLatin1Char('/') + name;
}

namespace {
// The folder's path as the kernel reports it for the open folder ("(deleted)" included once it
// is gone), however long it is.
QByteArray pathFromProc(int fd) {
    const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd);
    for (int size = 4096; size <= (1 << 20); size *= 4) {
        std::vector<char> link(static_cast<size_t>(size));
        const ssize_t length = ::readlink(proc.constData(), link.data(), link.size());
        if (length <= 0) {
            return QByteArray();
        }
        // readlink() cuts a long path without an error, so a filled buffer may hold only part of
        // it. The size then grows fourfold, from 4096 up to 1048576 bytes.
        if (length < size) {
            return QByteArray(link.data(), int(length));
        }
    }
    return QByteArray();
}

// The same without /proc: each folder's name looked up in its parent, up to the root.
QByteArray pathByWalkingUp(int fd) {
    QByteArray path;
    // Opened anew for reading, since readdir() does not work on the O_PATH descriptor; this leaves
    // the caller's descriptor open and untouched.
    int current = ::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int depth = 0; current >= 0 && depth < 4096; ++depth) {
        struct stat here {};
        const int parent = ::openat(current, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat above {};
        if (parent < 0 || ::fstat(current, &here) != 0 || ::fstat(parent, &above) != 0) {
            path.clear();
            ::close(current);
            current = parent;
            break;
        }
        ::close(current);
        current = parent;
        // Only the root is its own parent, so the walk is complete here.
        if (here.st_dev == above.st_dev && here.st_ino == above.st_ino) {
            return path.isEmpty() ? QByteArray("/") : path;
        }
        QByteArray name;
        // closedir() also closes the descriptor it was given. The duplicate keeps parent open for
        // the next round, where it is the current folder.
        if (DIR *entries = ::fdopendir(::dup(parent))) {
            while (const dirent *entry = ::readdir(entries)) {
                struct stat candidate {};
                // The inode number from the listing spares a lookup for most entries. fstatat()
                // then confirms the match together with the device, as inode numbers are unique
                // only within one.
                if (entry->d_ino == here.st_ino &&
                    ::fstatat(parent, entry->d_name, &candidate, AT_SYMLINK_NOFOLLOW) == 0 &&
                    candidate.st_dev == here.st_dev && candidate.st_ino == here.st_ino) {
                    name = entry->d_name;
                    break;
                }
            }
            ::closedir(entries);
        }
        if (name.isEmpty()) {
            break; // no longer in its parent: removed
        }
        // Built from the end: "/c", then "/b/c", then "/a/b/c".
        path = "/" + name + path;
    }
    if (current >= 0) {
        ::close(current);
    }
    return QByteArray();
}
} // namespace

QString ScoreFolder::displayPath(const QString &name) const {
    QString folder;
    if (m_fd >= 0) {
        // Asked afresh at each call, so a folder renamed since the start is shown under its
        // present name. The name from the start is used only when both lookups fail.
        QByteArray path = pathFromProc(m_fd);
        if (path.isEmpty()) {
            path = pathByWalkingUp(m_fd);
        }
        folder = QFile::decodeName(path);
    }
    if (folder.isEmpty()) {
        folder = isDeleted() ? m_startName + QStringLiteral(" (deleted)") : m_startName;
    }
    return QDir::toNativeSeparators(folder + QLatin1Char('/') + name);
}

bool ScoreFolder::isDeleted() const {
    struct stat info {};
    // A removed folder that is still held open has no links left. When fstat() fails or no folder
    // was opened, it does not count as deleted.
    return m_fd >= 0 && ::fstat(m_fd, &info) == 0 && info.st_nlink == 0;
}
